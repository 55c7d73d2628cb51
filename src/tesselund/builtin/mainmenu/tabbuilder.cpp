/*
 * Keeps the state of the menu's frame and draws its column of tabs. `init` fills the column and
 * must run before the others are of use. After that, tab clicks go through `follow_tab_click`,
 * while dialogs and support packages send a `TabStateChange` to `checkretval`. The setting
 * `main_menu_tab` remembers the last chosen tab but no dialog, which is how closing a dialog finds
 * its way back.
 */
#include "tesselund/builtin/mainmenu/tabbuilder.h"

#include "tesselund/builtin/mainmenu/rows.h"
#include "tesselund/builtin/mainmenu/translate.h"

namespace tesselund::builtin::mainmenu {
namespace {

constexpr std::string_view TAB_BUTTON_PREFIX = "maintab_";

struct TabEntry {
    std::string_view name, caption;
    // The setting that adds an optional tab.
    std::string_view needs;
};

// The order here is the order on screen. Positions count just the tabs that are shown: with both
// optional ones off, "settings" is number 5 and its button is `maintab_5`.
constexpr TabEntry TABS[] = {
    {"singleplayer", "Singleplayer"},
    {"multiplayer", "Multiplayer"},
    {"server", "Create Server"},
    {"texture_packs", "Texture Packs"},
    {"game_mgr", "Games", "main_menu_game_mgr"},
    {"mod_mgr", "Mods", "main_menu_mod_mgr"},
    {"settings", "Settings"},
    {"credits", "Credits"},
};

std::optional<int> clicked_position(const Fields& fields) {
    for (const auto& [name, value] : fields) {
        if (!name.starts_with(TAB_BUTTON_PREFIX)) continue;
        // One digit is read, which is enough for the eight entries of `TABS`; a longer table would
        // need more.
        const char digit = name[TAB_BUTTON_PREFIX.size()];
        return is_digit(digit) ? std::optional(digit - '0') : std::nullopt;
    }
    return std::nullopt;
}

XY place_of_row(int position) {
    return {-0.3, 1.0 + position};
}

}  // namespace

TabStateChange dialog_opened(std::string_view name, TabColumn column) {
    return {.current_tab = std::string(name),
            .is_dialog = true,
            .show_buttons = column == TabColumn::shown};
}

// `current_tab` comes from the setting, which `init` makes sure exists. If it were absent,
// `checkretval` would keep the dialog's name.
TabStateChange dialog_closed(const Settings& settings) {
    return {.current_tab = settings.get("main_menu_tab"), .is_dialog = false, .show_buttons = true};
}

// Call this once, as it appends to `current_buttons` without clearing it.
void TabBuilder::init(Settings& settings) {
    current_tab = settings.get("main_menu_tab").value_or("");
    if (current_tab.empty()) {
        current_tab = "singleplayer";
        settings.set("main_menu_tab", current_tab);
    }
    for (const TabEntry& tab : TABS) {
        if (tab.needs.empty() || settings.is_on(tab.needs)) {
            current_buttons.push_back({std::string(tab.name), translate(tab.caption)});
        }
    }
    // Stays empty if the remembered tab has no button, for instance an optional one that has since
    // been turned off. The header then highlights the first row.
    last_tab_index =
        find_row(current_buttons, [&](const Tab& tab) { return tab.name == current_tab; });
}

void TabBuilder::checkretval(const std::optional<TabStateChange>& change) {
    if (!change) return;
    current_tab = change->current_tab.value_or(current_tab);
    is_dialog = change->is_dialog.value_or(is_dialog);
    show_buttons = change->show_buttons.value_or(show_buttons);
    skipformupdate = change->skipformupdate.value_or(skipformupdate);
    ignore_menu_quit = change->ignore_menu_quit.value_or(false);
}

void TabBuilder::follow_tab_click(const Fields& fields, Settings& settings) {
    const std::optional<int> position = clicked_position(fields);
    // A position beyond the last button finds no tab, and the state stays as it was.
    const Tab* tab = at_row(current_buttons, position);
    if (!tab) return;
    last_tab_index = position;
    current_tab = tab->name;
    settings.set("main_menu_tab", current_tab);
}

Form TabBuilder::tab_header(const std::string& texture_folder) const {
    constexpr XY ROW_SIZE = {3.5, 1};
    Form form;
    // Added first, ahead of the captions and buttons of the rows.
    form.image(place_of_row(last_tab_index.value_or(1)), ROW_SIZE, texture_folder + "selected.png");
    int position = 0;
    for (const Tab& tab : current_buttons) {
        // Counting starts at 1, so the first tab sits at y = 2 and submits `maintab_1`, the same
        // numbering that `clicked_position` returns.
        const XY at = place_of_row(++position);
        form.label({at.x + 0.6, at.y + 0.2}, tab.caption);
        form.element("image_button", {at, ROW_SIZE, Form::Part::name(texture_folder + "blank.png"),
                                      concat(TAB_BUTTON_PREFIX, position), "", true, false});
    }
    return form;
}

}  // namespace tesselund::builtin::mainmenu
