/*
 * Draws one button for each installed game and, on a press, makes that game the last one and
 * filters the world list by it. Form and handler share the button names.
 */
#include "tesselund/builtin/mainmenu/menu_bar.h"

#include "tesselund/builtin/mainmenu/widgets.h"

namespace tesselund::builtin::mainmenu {
namespace {

// Built from the id, so a button still means the same game if positions change.
std::string button_of(const GameSpec& game) {
    return "menubar_btn_" + game.id;
}

}  // namespace

Form menu_bar(const Menu& menu) {
    Form form;
    if (menu.gamemgr.games().size() < 2) return form;
    XY at = {4, 11};
    for (const GameSpec& game : menu.gamemgr.games()) {
        form.button(at, BUTTON_SIZE, button_of(game), game.name);
        // Buttons stand side by side: the first at x 4, the second one button width further.
        at.x += BUTTON_SIZE.x;
    }
    return form;
}

void handle_menu_bar_buttons(Menu& menu, const Fields& fields) {
    // Presses on other tabs are ignored.
    if (menu.tabbuilder.current_tab != "singleplayer") return;
    const auto is_pressed = [&](const GameSpec& game) { return fields.contains(button_of(game)); };
    if (const std::optional<int> position = find_row(menu.gamemgr.games(), is_pressed)) {
        menu.set_last_game(*position);
        menu.update_gametype(GameFilter::last_game);
    }
}

}  // namespace tesselund::builtin::mainmenu
