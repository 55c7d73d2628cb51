/*
 * Keeps a set of folders and repairs it after each change. turn_on adds a module with its
 * dependencies and removes its rivals, then, like turn_off, hands over to drop_unsatisfied. A
 * dependency is matched by name, but the set and the exclusions go by folder.
 */
#include "tesselund/builtin/mainmenu/module_choice.h"

#include <algorithm>

namespace tesselund::builtin::mainmenu {
namespace {

bool exclude_each_other(const ModuleSpec& a, const ModuleSpec& b) {
    return std::ranges::count(a.replaces, b.folder) || std::ranges::count(b.replaces, a.folder);
}

}  // namespace

// A folder that no module has stays in the set, but folders_on leaves it out.
ModuleChoice::ModuleChoice(std::vector<ModuleSpec> modules, const Texts& folders_on)
    : modules_(std::move(modules)), on_(folders_on.begin(), folders_on.end()) {}

Texts ModuleChoice::folders_on() const {
    Texts folders;
    for (const ModuleSpec& module : modules_) {
        if (is_on(module)) folders.push_back(module.folder);
    }
    return folders;
}

void ModuleChoice::turn_on(const ModuleSpec& module) {
    add_with_dependencies(module);
    drop_unsatisfied();
}

void ModuleChoice::turn_off(const ModuleSpec& module) {
    on_.erase(module.folder);
    drop_unsatisfied();
}

// The module goes in before its dependencies, so two that need each other end the recursion: the
// second finds the first already provided.
void ModuleChoice::add_with_dependencies(const ModuleSpec& module) {
    on_.insert(module.folder);
    for (const ModuleSpec& other : modules_) {
        if (exclude_each_other(module, other)) on_.erase(other.folder);
    }
    for (const std::string& name : module.depends) {
        // Two modules may answer to one name; it takes the one that it can run beside.
        for (const ModuleSpec& other : modules_) {
            if (other.name == name && !provides(name) && !exclude_each_other(module, other)) {
                add_with_dependencies(other);
            }
        }
    }
}

// Recurses through turn_off: if C needs B and B needs A, losing A drops B, then C.
void ModuleChoice::drop_unsatisfied() {
    const auto is_provided = [&](const std::string& name) { return provides(name); };
    for (const ModuleSpec& module : modules_) {
        if (is_on(module) && !std::ranges::all_of(module.depends, is_provided)) turn_off(module);
    }
}

bool ModuleChoice::provides(const std::string& name) const {
    return std::ranges::any_of(
        modules_, [&](const ModuleSpec& module) { return module.name == name && is_on(module); });
}

}  // namespace tesselund::builtin::mainmenu
