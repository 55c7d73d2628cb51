/*
 * Sorts modules into load order, runs their load functions in turn and looks up the tables they
 * own. While a module loads, `current_` holds its name, and `checked_name` uses it to keep
 * registered names within that module's name space. After the last one the node sets are resolved,
 * and then the hooks run.
 */
#include "tesselund/platform/modules.h"

#include <algorithm>
#include <map>

#include "tesselund/platform/core.h"

namespace tesselund {
namespace {

using ByName = std::map<std::string, Module>;

// The first by name of the modules that must load before this one and are still waiting.
const std::string* awaited_by(const Module& module, const ByName& waiting) {
    // An optional dependency counts only while it is waiting, so one that is not installed holds
    // nothing up.
    for (const Texts* names : {&module.depends, &module.optional_depends}) {
        for (const std::string& name : *names) {
            if (waiting.contains(name)) return &name;
        }
    }
    return nullptr;
}

// Every waiting module awaits another, so following them must come round.
std::string describe_cycle(const ByName& waiting) {
    Texts trail = {waiting.begin()->first};
    while (std::ranges::count(trail, trail.back()) == 1)
        trail.push_back(*awaited_by(waiting.at(trail.back()), waiting));
    // Drops the lead-in before the circle: a trail of a, b, c, b becomes "b -> c -> b".
    trail.erase(trail.begin(), std::ranges::find(trail, trail.back()));
    return join(trail, " -> ");
}

}  // namespace

std::string Module::folder_name() const {
    const std::string path = folder_path();
    // Without a slash `rfind` gives npos, and npos + 1 wraps to 0, so the whole path is the name.
    return path.substr(path.rfind('/') + 1);
}

std::vector<Module> in_load_order(std::vector<Module> modules) {
    ByName waiting;
    for (const Module& module : modules) {
        const auto [first, is_new] = waiting.emplace(module.name, module);
        if (!is_new) {
            throw Error(concat("The modules in the folders ", quote(first->second.folder_name()),
                               " and ", quote(module.folder_name()), " are both named ",
                               quote(module.name), "; turn one of them off"));
        }
    }
    // Must come before the sorting, where a name that is not waiting passes for one already
    // loaded.
    for (const auto& [name, module] : waiting) {
        for (const std::string& needed : module.depends) {
            if (!waiting.contains(needed)) {
                throw Error(concat("Module ", quote(name), " needs module ", quote(needed),
                                   ", which is not enabled"));
            }
        }
    }
    modules.clear();
    while (!waiting.empty()) {
        // Searches from the first name again each round, so the result does not depend on the
        // order given. If a needs c, then a, b and c load as b, c, a.
        const auto ready = std::ranges::find_if(
            waiting, [&](const auto& entry) { return !awaited_by(entry.second, waiting); });
        if (ready == waiting.end())
            throw Error("Modules depend on each other: " + describe_cycle(waiting));
        modules.push_back(std::move(waiting.extract(ready).mapped()));
    }
    return modules;
}

Modules::~Modules() {
    // A table may use those that were made before it.
    while (!tables_.empty()) tables_.pop_back();
}

void Modules::load(Core& core, std::vector<Module> modules) {
    installed_ = in_load_order(std::move(modules));
    for (const Module& module : installed_) {
        current_ = module.name;
        try {
            if (module.load) module.load(core);
        } catch (const std::exception& error) {
            throw Error(concat("Module ", quote(module.name), " failed to load: ", error.what()));
        }
    }
    // With no current module the prefix is just ":", so from here on `checked_name` refuses any
    // name without a leading colon.
    current_.clear();
    // Comes before the hooks, so that they find the node sets filled.
    core.items.finish_loading();
    for (const auto& hook : core.hooks.on_mods_loaded) hook.call();
}

bool Modules::is_installed(std::string_view name) const {
    return get_modpath(name).has_value();
}

std::optional<std::string> Modules::get_modpath(std::string_view name) const {
    const auto module = std::ranges::find(installed_, name, &Module::name);
    if (module == installed_.end()) return {};
    return concat(game_path_, "/mods/", module->folder_path());
}

// A leading colon is cut off and skips every check. Otherwise, while "doors" loads, "doors:oak"
// passes, but "oak", "doors:" and "doors:a:b" raise an error.
std::string Modules::checked_name(std::string_view name) const {
    if (name.starts_with(':')) return std::string(name.substr(1));
    const std::string prefix = current_ + ":";
    if (!name.starts_with(prefix)) {
        throw Error(
            concat("Name ", quote(name), " must begin with ", quote(prefix), " or with a colon"));
    }
    const std::string_view own = name.substr(prefix.size());
    if (own.empty() || !std::ranges::all_of(own, is_word_character)) {
        throw Error(concat("Name ", quote(name),
                           " may hold only letters, digits and underscores after its colon"));
    }
    return std::string(name);
}

// Without a module the earliest table of that exact type wins. The table stays owned by `tables_`.
void* Modules::find_table(const std::type_info& type,
                          std::optional<std::string_view> module) const {
    for (const OwnedTable& owned : tables_) {
        if (*owned.type == type && (!module || owned.module == *module)) return owned.table.get();
    }
    return nullptr;
}

void* Modules::require_table(const std::type_info& type) const {
    if (void* table = find_table(type, {})) return table;
    throw Error(concat("No module that is loaded has made the table ", type.name()));
}

}  // namespace tesselund
