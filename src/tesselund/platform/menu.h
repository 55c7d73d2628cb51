// The main menu's environment, and the client's services that it stands on. Rows, worlds and games
// count from 1, as they do in forms and settings.
#pragma once

#include <functional>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

#include "tesselund/platform/environment.h"
#include "tesselund/platform/form.h"

namespace tesselund {

// What the client starts when the menu asks it to.
struct GameData {
    // The world's place in `get_worlds`; 0 for a remote server.
    int selected_world = 0;
    bool singleplayer = false;
    std::string playername, password;
    // "" when hosting.
    std::string address;
    std::string port;
    std::string servername, serverdescription;
    std::optional<std::string> errormessage;
    int worldindex = 0;
};

struct WorldSpec {
    std::string name, gameid, path;

    bool operator==(const WorldSpec&) const = default;
};

struct FavoriteSpec {
    std::string name, address, port, description;
    std::optional<int> clients, clients_max;
    bool password = false, creative = false, damage = false, pvp = false;
    std::optional<std::string> playername, playerpassword;
};

struct ModuleSpec {
    std::string name;
    // The name of its folder, by which it is turned on and off.
    std::string folder;
    // Module names; and the folders of those it stands in for, which makes it off by default.
    Texts depends, replaces;
};

struct GameSpec {
    std::string id, name;
    std::vector<ModuleSpec> modules;
};

// The texts that some of these give are errors for the user; nothing means success.
class MenuServices {
public:
    virtual ~MenuServices() = default;

    virtual void update_formspec(std::string_view formspec) = 0;
    // Of the text list or table of that name on the form shown.
    virtual std::optional<int> get_selected_row(std::string_view element) const = 0;
    // Both end the menu once the running callback returns.
    virtual void start() = 0;
    virtual void close() = 0;

    virtual void set_clouds(bool on) = 0;
    virtual void sound_play(std::string_view name, bool loop) = 0;
    virtual void show_keys_menu() = 0;
    virtual std::string get_version() const = 0;

    virtual std::vector<GameSpec> get_games() const = 0;
    virtual Texts get_mapgen_names() const = 0;
    virtual std::vector<WorldSpec> get_worlds() = 0;
    // With the generator of the setting `mg_name` and the seed of `fixed_map_seed`.
    virtual std::optional<std::string> create_world(std::string_view name, int game) = 0;
    virtual std::optional<std::string> delete_world(int world) = 0;
    // The folders of the modules that are on in that world.
    virtual Texts get_world_modules(int world) = 0;
    virtual std::optional<std::string> set_world_modules(int world, const Texts& folders) = 0;

    virtual std::vector<FavoriteSpec> get_favorites() = 0;
    // The row is one of the list that `get_favorites` gave last.
    virtual void delete_favorite(int row) = 0;
    // The answer comes later, between two callbacks of the menu.
    virtual void fetch_public_servers(std::function<void(std::vector<FavoriteSpec>)> answer) = 0;

    // The user's texture folder, and the client's own.
    virtual std::string get_texturepath() const = 0;
    virtual std::string get_texturepath_share() const = 0;
    // Sorted.
    virtual Texts get_dirlist(const std::string& path, bool folders_only) const = 0;
};

enum class MenuEvent { MenuQuit, Refresh };

struct MenuEnvironment : Environment {
    MenuEnvironment(const SharedServices& shared, MenuServices& menu)
        : Environment(shared), services(menu) {}

    MenuServices& services;
    std::string platform_name = "Linux";
    GameData gamedata;

    // The menu sets both when it loads, and they own its state.
    std::function<void(const Fields&)> button_handler;
    std::function<void(MenuEvent)> event_handler;
};

}  // namespace tesselund
