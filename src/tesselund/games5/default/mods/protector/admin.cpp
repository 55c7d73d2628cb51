// How an operator frees the land of some owners: their nodes go as players come near them.
#include <algorithm>

#include "tesselund/builtin/game/chatcommands.h"
#include "tesselund/games5/default/mods/protector/internal.h"

namespace tesselund::protector {
namespace {

// Only edits or shows the list; the nodes themselves go later, when the block rule below visits
// them. An empty parameter shows the list, and a lone "-" clears it.
builtin::CommandResult delprot(Protector& protector, std::string_view param) {
    if (param.empty()) {
        return builtin::success(protector.translate("Protector Names to remove: "),
                                protector.removal_names);
    }
    if (param == "-") {
        protector.removal_names.clear();
        return builtin::success(protector.translate("Name List Reset"));
    }
    // The new text replaces the whole list, so names given earlier must be repeated to stay on it.
    protector.removal_names = param;
    return {};
}

// Owners are compared as whole names: with the list "ann bob", a node of "ann" goes and one of
// "anna" stays. An empty list returns before any metadata is read.
void remove_if_named(const Protector& protector, Cell cell) {
    if (protector.removal_names.empty()) return;
    World& world = protector.core.world;
    const Texts names = split(protector.removal_names, " ");
    if (std::ranges::count(names, world.get_meta(cell).get_string("owner")) > 0) {
        world.remove_node(cell);
    }
}

}  // namespace

void load_admin(Protector& protector) {
    builtin::register_chatcommand(
        protector.core, "delprot",
        {.description = protector.translate(
             "Remove Protectors near players with names provided (separate names with spaces)"),
         .privs = {"server"},
         .func = [&protector](std::string_view, std::string_view param) {
             return delprot(protector, param);
         }});

    // With a chance of 1, no matching node is passed over by luck when the rule runs.
    protector.core.rules.register_abm(
        {.nodenames = {PROTECTION_BLOCK, PROTECTION_LOGO},
         .interval = 8,
         .chance = 1,
         .catch_up = false,
         .action = [&protector](Cell cell, auto&&...) { remove_if_named(protector, cell); }});
}

}  // namespace tesselund::protector
