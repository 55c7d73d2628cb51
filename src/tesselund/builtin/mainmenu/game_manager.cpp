/*
 * Lists the installed games for the menu's other forms and draws the tab where a click on a game
 * shows its modules. The click only stores the row, and the next drawing of the tab reads it.
 */
#include "tesselund/builtin/mainmenu/game_manager.h"

#include "tesselund/builtin/mainmenu/rows.h"
#include "tesselund/builtin/mainmenu/translate.h"
#include "tesselund/builtin/mainmenu/widgets.h"

namespace tesselund::builtin::mainmenu {

// Keeps the order of the games, so a row in a text list is also a position in games().
Texts GameManager::items() const {
    Texts names;
    for (const GameSpec& game : games_) names.push_back(game.name);
    return names;
}

std::optional<int> GameManager::position_of(std::string_view id) const {
    return find_row(games_, [&](const GameSpec& game) { return game.id == id; });
}

Form GameManager::gettab(std::string_view tab) const {
    constexpr std::size_t LINE_WIDTH = 60;
    Form form;
    // Other tabs get an empty form.
    if (tab != "game_mgr") return form;
    form.label({4, 0.5}, translate("Installed games:"));
    form.add(text_list({4, 1}, {11, 3}, "gamelist", items(), selected_));
    // The row may point past the end after a refresh finds fewer games, and then the list of
    // modules is left out.
    if (const GameSpec* game = at_row(games_, selected_)) {
        Texts folders;
        for (const ModuleSpec& module : game->modules) folders.push_back(module.folder);
        const std::string text = translate("Mods of $1: $2", {game->id, join(folders, ", ")});
        form.add(text2textlist({4, 4.5}, {11, 6}, "", LINE_WIDTH, text, true));
    }
    return form;
}

std::optional<TabStateChange> GameManager::handle_buttons(std::string_view tab,
                                                          const Fields& fields) {
    if (tab == "game_mgr" && list_event(fields, "gamelist")) {
        selected_ = services_.get_selected_row("gamelist");
    }
    // A click here never asks for a change of tab, even when it was handled.
    return std::nullopt;
}

}  // namespace tesselund::builtin::mainmenu
