/*
 * Picks the menu to start from a fixed table, by the name in the settings or else by the platform,
 * and runs its loader.
 */
#include "tesselund/builtin/mainmenu/init.h"

#include "tesselund/builtin/mainmenu/simple_menu.h"
#include "tesselund/builtin/mainmenu/tq_init.h"

namespace tesselund::builtin::mainmenu {
namespace {

constexpr std::string_view SMALL_SCREEN_PLATFORM = "Android";

// Lets a developer look at the simple menu on a desktop.
void init_simple(MenuEnvironment& environment) {
    // Set before loading, so that the menu sees the small-screen platform from its first step.
    environment.platform_name = SMALL_SCREEN_PLATFORM;
    load_simple_menu(environment);
}

struct Entry {
    std::string_view name;
    void (*load)(MenuEnvironment&);
};

// The names are the values that the setting may take, and the error for an unknown one lists them.
constexpr Entry ENTRIES[] = {
    {"tq_init", load_tabbed_menu},
    {"init", load_simple_menu},
    {"init_simple", init_simple},
};

}  // namespace

void load(MenuEnvironment& environment) {
    std::string name = environment.settings.get("main_menu_script").value_or("");
    // An empty setting counts as unset.
    if (name.empty())
        name = environment.platform_name == SMALL_SCREEN_PLATFORM ? "init" : "tq_init";

    Texts known;
    for (const Entry& entry : ENTRIES) {
        if (entry.name == name) return entry.load(environment);
        // Only names that did not match are collected, so the list is complete when the error
        // below needs it.
        known.emplace_back(entry.name);
    }
    throw Error(concat("main_menu_script names no menu: ", quote(name), " is not one of ",
                       join(known, ", ")));
}

}  // namespace tesselund::builtin::mainmenu
