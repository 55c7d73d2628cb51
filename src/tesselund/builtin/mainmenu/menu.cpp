/*
 * Holds the state that the tabs and dialogs share and keeps it in step with the settings. The
 * selected world is stored as a raw index and the last game as a position, so both survive a
 * restart. Changing the last game does not filter the worlds by itself; update_gametype does that.
 */
#include "tesselund/builtin/mainmenu/menu.h"

namespace tesselund::builtin::mainmenu {
namespace {

// The list's criterion is a game's id. The fetch rule keeps a reference to the services, which
// must outlive the list.
FilterList<WorldSpec> make_world_list(MenuServices& services) {
    FilterList<WorldSpec> list({
        .fetch = [&services] { return services.get_worlds(); },
        .same = std::equal_to<WorldSpec>(),
        .has_key = [](const WorldSpec& world, std::string_view key) { return world.name == key; },
        .passes = [](const WorldSpec& world, std::string_view id) { return world.gameid == id; },
    });
    list.add_sort_mode("alphabetic", [](const WorldSpec& a, const WorldSpec& b) {
        // Lower case on both sides, so that "beta" comes after "Alpha" and before "Gamma".
        return lower(a.name) < lower(b.name);
    });
    list.set_sort_mode("alphabetic");
    return list;
}

}  // namespace

Menu::Menu(MenuEnvironment& environment)
    : environment(environment), worldlist(make_world_list(environment.services)) {}

// Call it once a shared_ptr owns the menu: load_favorites takes a weak pointer to it, which would
// otherwise be empty, and the public list would be dropped on arrival.
void Menu::init() {
    gamedata.worldindex = 0;
    worldlist.refresh();
    gamemgr.refresh();
    last_game = row_in_setting(settings, "main_menu_last_game_idx").value_or(1);
    load_favorites();
    defaulttexturedir = services.get_texturepath_share() + "/base/pack/";
}

const GameSpec* Menu::lastgame() {
    // The stored position may be out of range when games were removed, so it falls back to the
    // first game. The setting itself is not rewritten.
    if (!at_row(gamemgr.games(), last_game) && !gamemgr.games().empty()) last_game = 1;
    return at_row(gamemgr.games(), last_game);
}

void Menu::set_last_game(int position) {
    last_game = position;
    settings.set("main_menu_last_game_idx", to_text(position));
}

void Menu::update_last_game() {
    const WorldSpec* world =
        at_row(worldlist.raw(), row_in_setting(settings, "mainmenu_last_selected_world"));
    if (!world) return;
    // The last game stays as it was when the world's game is not installed.
    if (const auto position = gamemgr.position_of(world->gameid)) set_last_game(*position);
}

void Menu::update_gametype(GameFilter filter) {
    // Without an installed game the criterion is dropped as well, and all worlds show.
    const GameSpec* game = filter == GameFilter::reset ? nullptr : lastgame();
    worldlist.set_criterion(game ? std::optional(game->id) : std::nullopt);
}

Texts Menu::render_world_list() const {
    Texts rows;
    for (const WorldSpec& world : worldlist.view()) {
        rows.push_back(concat(world.name, " [", world.gameid, "]"));
    }
    return rows;
}

std::optional<int> Menu::selected_world_row() const {
    // Empty when the filter hides the selected world.
    return worldlist.row_of_raw_index(row_in_setting(settings, "mainmenu_last_selected_world"));
}

void Menu::select_world(std::optional<int> raw_index) {
    if (raw_index) settings.set("mainmenu_last_selected_world", to_text(*raw_index));
}

std::optional<int> Menu::world_selected_in(std::string_view list) const {
    return worldlist.raw_index_of_row(services.get_selected_row(list));
}

void Menu::handle_key_up_down(const Fields& fields, std::string_view list) {
    const std::optional<int> row = services.get_selected_row(list);
    // Steps go through the view, as the player sees it, and are stored as raw indices. If row 2 is
    // selected and row 3 shows raw index 7, the down key stores 7. Beyond either end there is no
    // world, and the selection stays.
    if (!at_row(worldlist.view(), row)) return;
    if (fields.contains("key_up")) select_world(worldlist.raw_index_of_row(*row - 1));
    if (fields.contains("key_down")) select_world(worldlist.raw_index_of_row(*row + 1));
}

void Menu::create_world(const std::string& name, int game) {
    if (std::optional<std::string> refusal = services.create_world(name, game)) {
        gamedata.errormessage = std::move(refusal);
        return;
    }
    set_last_game(game);
    // The new world has a raw index only after this refresh, so the selection has to follow it.
    worldlist.refresh();
    select_world(worldlist.raw_index_of_key(name));
}

void Menu::load_favorites() {
    // A row chosen in the former list would mean another server in the new one.
    fav_selected.reset();
    if (!settings.is_on("public_serverlist")) {
        favorites = services.get_favorites();
        return;
    }
    // The weak pointer lets the menu be destroyed while the request is still running.
    services.fetch_public_servers([weak = weak_from_this()](std::vector<FavoriteSpec> servers) {
        const std::shared_ptr<Menu> menu = weak.lock();
        // Under the "Delete" button of the local list, a late answer's rows would name the wrong
        // favourites.
        if (!menu || !menu->settings.is_on("public_serverlist")) return;
        menu->favorites = std::move(servers);
        menu->fav_selected.reset();
        menu->environment.event_handler(MenuEvent::Refresh);
    });
}

}  // namespace tesselund::builtin::mainmenu
