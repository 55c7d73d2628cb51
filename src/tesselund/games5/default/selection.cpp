/*
 * Decides which modules a run loads. The enable and disable lists come first, then the entries in
 * chosen, then a default by which a module that replaces others is off. After each of the first
 * two, with_exclusions turns off what a chosen module rules out, so a weaker choice does not undo
 * a stronger one.
 */
#include <algorithm>

#include "tesselund/games5/default/game.h"

namespace tesselund::game_default {
namespace {

using Choice = std::map<std::string, bool>;

const Module& module_in(const std::vector<Module>& modules, const std::string& folder) {
    Texts known;
    for (const Module& module : modules) {
        if (module.folder_name() == folder) return module;
        known.push_back(module.folder_name());
    }
    throw Error(
        concat("No module has the folder ", quote(folder), ". There are: ", join(known, ", ")));
}

// The choice, with those modules off that it leaves open and that a chosen one excludes.
Choice with_exclusions(Choice choice, const std::vector<Module>& modules) {
    const auto is_chosen = [&](const std::string& folder) {
        const auto entry = choice.find(folder);
        return entry != choice.end() && entry->second;
    };
    for (const Module& module : modules) {
        const std::string folder = module.folder_name();
        for (const std::string& replaced : module.replaces) {
            if (is_chosen(folder) && is_chosen(replaced)) {
                throw Error(
                    concat("The modules ", folder, " and ", replaced, " exclude each other."));
            }
            // At most one of the two is on here, so neither line turns off a chosen module.
            if (is_chosen(folder)) choice[replaced] = false;
            if (is_chosen(replaced)) choice[folder] = false;
        }
    }
    return choice;
}

Choice choice_for_this_run(const Selection& selection, const std::vector<Module>& modules) {
    Choice choice;
    for (const std::string& folder : selection.enable)
        choice[module_in(modules, folder).folder_name()] = true;
    for (const std::string& folder : selection.disable) {
        // Looking up a new name makes an entry that is off, which is the wanted value; one already
        // on can come only from the enable list.
        bool& is_on = choice[module_in(modules, folder).folder_name()];
        if (is_on) throw Error(concat("The module ", folder, " is both enabled and disabled."));
    }
    return with_exclusions(std::move(choice), modules);
}

}  // namespace

std::vector<Module> select_modules(const Selection& selection, std::vector<Module> modules) {
    Choice choice = choice_for_this_run(selection, modules);
    // insert leaves existing entries alone. If A replaces B, the enable list has A and chosen has
    // B on, the first pass has already set B off, so this is no conflict.
    choice.insert(selection.chosen.begin(), selection.chosen.end());
    choice = with_exclusions(std::move(choice), modules);
    std::erase_if(modules, [&](const Module& module) {
        // A module without an entry by now gets the default; the others keep theirs.
        return !choice.try_emplace(module.folder_name(), module.replaces.empty()).first->second;
    });
    return modules;
}

}  // namespace tesselund::game_default
