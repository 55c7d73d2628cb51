// Game modules: the order in which they load, and the tables that they keep and share.
#pragma once

#include <functional>
#include <memory>
#include <optional>
#include <string>
#include <string_view>
#include <typeinfo>
#include <vector>

#include "tesselund/platform/text.h"

namespace tesselund {

struct Core;

struct Module {
    std::string name;
    // Under the game's folder "mods", where it differs from the name. Its last part is what a
    // user names to turn the module on or off.
    std::string folder;
    Texts depends, optional_depends;
    // A module that lists the folder names of those it stands in for is off unless asked for, and
    // asking for it turns them off.
    Texts replaces;
    std::function<void(Core&)> load;

    std::string folder_path() const { return folder.empty() ? name : folder; }
    std::string folder_name() const;
};

// Dependencies first, and ties by name. Two modules of one name, a missing dependency and a cycle
// each raise an error that names the modules.
std::vector<Module> in_load_order(std::vector<Module> modules);

class Modules {
public:
    explicit Modules(std::string game_path) : game_path_(std::move(game_path)) {}
    Modules(const Modules&) = delete;
    ~Modules();

    // Loads them all, once. An error in one is raised again with the module's name.
    void load(Core& core, std::vector<Module> modules);

    // In load order, those still to load included.
    const std::vector<Module>& installed() const { return installed_; }
    bool is_installed(std::string_view name) const;
    std::optional<std::string> get_modpath(std::string_view name) const;

    // The module that is loading; "" before and after.
    const std::string& current() const { return current_; }
    // What a registration records as `mod_origin`: the loading module, or "??".
    std::string origin() const { return current_.empty() ? "??" : current_; }
    // The name without its leading colon. Without one it must be "<loading module>:<word>", or an
    // error is raised.
    std::string checked_name(std::string_view name) const;

    // The module whose code runs, which the host names when it reports an error.
    void set_running(std::string_view name) { running_ = name; }
    const std::string& running() const { return running_; }

    // A module's table lives as long as the game, and is found by its type.
    template <class Table, class... Arguments>
    Table& emplace(Arguments&&... arguments) {
        return add(std::make_shared<Table>(std::forward<Arguments>(arguments)...));
    }
    template <class Table>
    Table& add(std::shared_ptr<Table> table) {
        tables_.push_back({&typeid(Table), current_, table});
        return *table;
    }
    // Raises an error when no module has made it.
    template <class Table>
    Table& get() const {
        return *static_cast<Table*>(require_table(typeid(Table)));
    }
    // Null when no module, or not that module, has made it. An outside module is reached so.
    template <class Table>
    Table* find(std::optional<std::string_view> module = {}) const {
        return static_cast<Table*>(find_table(typeid(Table), module));
    }

private:
    struct OwnedTable {
        const std::type_info* type;
        std::string module;
        std::shared_ptr<void> table;
    };

    void* find_table(const std::type_info& type, std::optional<std::string_view> module) const;
    void* require_table(const std::type_info& type) const;

    std::string game_path_;
    std::vector<Module> installed_;
    std::vector<OwnedTable> tables_;
    std::string current_, running_;
};

}  // namespace tesselund
