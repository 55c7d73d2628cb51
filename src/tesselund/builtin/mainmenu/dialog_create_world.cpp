/*
 * Builds the form that asks for a new world's name, seed, map generator and game, and acts on its
 * buttons. Confirming checks the input, stores the seed and the generator in the settings and
 * leaves the creation to the menu. Refusals of a name or game go into the shared error message,
 * and the dialog closes all the same.
 */
#include "tesselund/builtin/mainmenu/tabs.h"
#include "tesselund/builtin/mainmenu/translate.h"
#include "tesselund/builtin/mainmenu/widgets.h"

namespace tesselund::builtin::mainmenu {
namespace {

// An absent name equals no known generator and so gives no row.
std::optional<int> mapgen_row(const Menu& menu, const std::optional<std::string>& name) {
    return find_row(menu.services.get_mapgen_names(),
                    [&](const std::string& known) { return known == name; });
}

void confirm(Menu& menu, const Fields& fields) {
    const std::string name = field_of(fields, "te_world_name").value_or("");
    const std::optional<int> game = menu.services.get_selected_row("games");
    // The game is a row of the list "games", which shows the game manager's games in their own
    // order, so the row serves as the game's position too.
    if (name.empty() || !at_row(menu.gamemgr.games(), game)) {
        menu.gamedata.errormessage = translate("No worldname given or no game selected");
        return;
    }
    const auto mapgen = field_of(fields, "dd_mapgen"), seed = field_of(fields, "te_seed");
    // A generator that is not in the list never reaches the settings.
    if (!seed || !mapgen_row(menu, mapgen)) return;

    // Before the world is made, because the client takes the seed from this setting.
    menu.settings.set("fixed_map_seed", *seed);
    // Searches the raw list, so a world that the current game filter hides still counts as taken.
    if (menu.worldlist.raw_index_of_key(name)) {
        menu.gamedata.errormessage = translate("A world named \"$1\" already exists", {name});
        return;
    }
    menu.settings.set("mg_name", *mapgen);
    menu.create_world(name, *game);
}

}  // namespace

Form dialog_create_world(Menu& menu) {
    constexpr XY FIELD_SIZE = {7, 0.5};
    // A setting that is unset or names an unknown generator preselects the first row.
    const int mapgen = mapgen_row(menu, menu.settings.get("mg_name")).value_or(1);
    // Must come before items() below, so that the rows offered are the games installed now.
    menu.gamemgr.refresh();
    return Form()
        .label({4, 2}, translate("World name"))
        .field({7.3, 2.3}, FIELD_SIZE, "te_world_name", "", "")
        .label({4, 3}, translate("Seed"))
        .field({7.3, 3.3}, FIELD_SIZE, "te_seed", "", menu.setting_text("fixed_map_seed"))
        .label({4, 4}, translate("Mapgen"))
        .element("dropdown",
                 {XY{7, 4}, FIELD_SIZE.x, "dd_mapgen", menu.services.get_mapgen_names(), mapgen})
        .label({4, 5}, translate("Game"))
        .add(text_list({7, 5}, {7, 3}, "games", menu.gamemgr.items(), menu.last_game, true))
        .button({7, 9}, BUTTON_SIZE, "world_create_confirm", translate("Create"))
        .button({10, 9}, BUTTON_SIZE, "world_create_cancel", translate("Cancel"));
}

void handle_create_world_buttons(Menu& menu, const Fields& fields) {
    if (fields.contains("world_create_confirm") || fields.contains("key_enter")) {
        confirm(menu, fields);
    }
    if (fields.contains("games")) {
        // A redraw would undo the player's choice of game.
        menu.tabbuilder.skipformupdate = true;
        return;
    }
    menu.tabbuilder.checkretval(dialog_closed(menu.settings));
}

}  // namespace tesselund::builtin::mainmenu
