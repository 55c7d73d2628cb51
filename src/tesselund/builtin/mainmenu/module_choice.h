// The modules that a world is to load, kept such that they can load together.
#pragma once

#include <set>
#include <string>
#include <vector>

#include "tesselund/platform/menu.h"

namespace tesselund::builtin::mainmenu {

class ModuleChoice {
public:
    ModuleChoice() = default;
    ModuleChoice(std::vector<ModuleSpec> modules, const Texts& folders_on);

    const std::vector<ModuleSpec>& modules() const { return modules_; }
    bool is_on(const ModuleSpec& module) const { return on_.contains(module.folder); }
    // In the order of the modules.
    Texts folders_on() const;

    // Also turns on what it needs, and turns off what it cannot run beside.
    void turn_on(const ModuleSpec& module);
    // Also turns off what needs it.
    void turn_off(const ModuleSpec& module);

private:
    void add_with_dependencies(const ModuleSpec& module);
    void drop_unsatisfied();
    bool provides(const std::string& name) const;

    std::vector<ModuleSpec> modules_;
    std::set<std::string> on_;
};

}  // namespace tesselund::builtin::mainmenu
