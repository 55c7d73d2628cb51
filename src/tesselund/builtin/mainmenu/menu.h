// What the tabs and dialogs of a menu share: the worlds, the games and the servers.
#pragma once

#include <memory>

#include "tesselund/builtin/mainmenu/filter_list.h"
#include "tesselund/builtin/mainmenu/game_manager.h"
#include "tesselund/builtin/mainmenu/mod_manager.h"
#include "tesselund/builtin/mainmenu/mod_store.h"
#include "tesselund/builtin/mainmenu/tabbuilder.h"
#include "tesselund/platform/menu.h"

namespace tesselund::builtin::mainmenu {

enum class GameFilter { reset, last_game };

// Owned by the environment's two handlers.
struct Menu : std::enable_shared_from_this<Menu> {
    explicit Menu(MenuEnvironment& environment);

    void init();

    // Null when no game is installed.
    const GameSpec* lastgame();
    void set_last_game(int position);
    // Takes the last game from the selected world.
    void update_last_game();
    void update_gametype(GameFilter filter);

    // The rows of a text list of the worlds, and the row to preselect in it.
    Texts render_world_list() const;
    std::optional<int> selected_world_row() const;
    // Does nothing without a world.
    void select_world(std::optional<int> raw_index);
    // The raw index of the world that is selected in that list of the form shown.
    std::optional<int> world_selected_in(std::string_view list) const;
    void handle_key_up_down(const Fields& fields, std::string_view list);
    // Makes the world and selects it, or else sets the error message.
    void create_world(const std::string& name, int game);

    // The local ones at once, or the public list when it arrives.
    void load_favorites();

    // "" for a setting that is unset.
    std::string setting_text(std::string_view key) const { return settings.get(key).value_or(""); }

    MenuEnvironment& environment;
    Settings& settings = environment.settings;
    MenuServices& services = environment.services;
    GameData& gamedata = environment.gamedata;

    TabBuilder tabbuilder;
    FilterList<WorldSpec> worldlist;
    GameManager gamemgr{services};
    ModManager modmgr{environment, gamemgr};
    ModStore modstore{settings};

    int last_game = 1;
    // The raw index of the world that the delete dialog asks about; 0 for none.
    int world_to_del = 0;
    std::vector<FavoriteSpec> favorites;
    std::optional<int> fav_selected;
    // The favourite last clicked, which outlasts the list that it came from.
    FavoriteSpec selected_server;
    // Ends with the path delimiter.
    std::string defaulttexturedir;
};

}  // namespace tesselund::builtin::mainmenu
