// The two tabs that list the worlds: one plays alone, the other hosts a server.
#include "tesselund/builtin/mainmenu/menu_bar.h"
#include "tesselund/builtin/mainmenu/tabs.h"
#include "tesselund/builtin/mainmenu/translate.h"
#include "tesselund/builtin/mainmenu/widgets.h"

namespace tesselund::builtin::mainmenu {
namespace {

// A check box bound to a setting: `field` is the name it submits under, `setting` is the key that
// is read when drawing and written when handling.
struct Option {
    std::string_view field, setting, caption;
    bool server_only = false;
};

constexpr Option OPTIONS[] = {
    {"cb_creative_mode", "creative_mode", "Creative Mode"},
    {"cb_enable_damage", "enable_damage", "Enable Damage"},
    {"cb_server_announce", "server_announce", "Public", true},
};

// What differs between the two tabs. The code below takes one of these instead of asking which tab
// it serves, so a new difference belongs here.
struct WorldTab {
    std::string_view list, start_button;
    bool is_server;
    // Fills in the rest of the game-start record. False when the fields for it are missing.
    bool (*prepare_start)(Menu&, const Fields&);

    bool shows(const Option& option) const { return is_server || !option.server_only; }
};

bool prepare_singleplayer(Menu& menu, const Fields&) {
    menu.gamedata.singleplayer = true;
    return true;
}

// Takes the host's details from the submission. The three required fields are tested before
// anything is written, so a submission that lacks one leaves both the game record and the settings
// as they were.
bool prepare_server(Menu& menu, const Fields& fields) {
    const auto name = field_of(fields, "te_playername"), password = field_of(fields, "te_passwd"),
               port = field_of(fields, "te_serverport");
    if (!name || !password || !port) return false;
    menu.gamedata.playername = *name;
    menu.gamedata.password = *password;
    menu.gamedata.port = *port;
    menu.gamedata.address = "";
    menu.settings.set("port", *port);
    // `host_fields` draws this field only when a bind address is already set, so its absence is
    // normal and doesn't stop the start.
    if (const auto address = field_of(fields, "te_serveraddr")) {
        menu.settings.set("bind_address", *address);
    }
    return true;
}

constexpr WorldTab SINGLEPLAYER = {"sp_worlds", "play", false, prepare_singleplayer};
constexpr WorldTab SERVER = {"srv_worlds", "start_server", true, prepare_server};

Form worlds_and_options(const Menu& menu, const WorldTab& tab) {
    Form form;
    form.label({4, 0.5}, translate("Select World:"));
    form.add(
        text_list({4, 1}, {11, 5}, tab.list, menu.render_world_list(), menu.selected_world_row()));
    XY at = {4, 6.25};
    for (const Option& option : OPTIONS) {
        // Skipping before `at.y` moves on leaves no gap. The server tab has boxes at 6.25, 6.75
        // and 7.25, the singleplayer tab at 6.25 and 6.75.
        if (!tab.shows(option)) continue;
        form.checkbox(at, option.field, translate(option.caption),
                      menu.settings.is_on(option.setting));
        at.y += 0.5;
    }
    return form;
}

Form world_buttons(std::string_view start_button, std::string_view start_caption) {
    return Form()
        .button({4, 10}, BUTTON_SIZE, start_button, translate(start_caption))
        .button({6.8, 10}, BUTTON_SIZE, "world_create", translate("New"))
        .button({9.6, 10}, BUTTON_SIZE, "world_configure", translate("Configure"));
}

// Kept apart from `world_buttons` because the singleplayer tab shows it even when it leaves those
// out.
Form delete_button() {
    return Form().button({12.4, 10}, BUTTON_SIZE, "world_delete", translate("Delete"));
}

Form host_fields(const Menu& menu) {
    constexpr XY SIZE = {3.3, 0.5};
    Form form;
    form.field({8.4, 7}, SIZE, "te_playername", translate("Name"), menu.setting_text("name"));
    form.add(password_field({12, 7}, SIZE, "te_passwd", translate("Password")));
    const std::string bind_address = menu.setting_text("bind_address");
    // An existing bind address can be edited here, but an empty one gets no field. The port's
    // caption is then "Server Port" instead of "Port", as no address stands beside it.
    if (!bind_address.empty()) {
        form.field({8.4, 8.5}, SIZE, "te_serveraddr", translate("Bind Address"), bind_address);
    }
    return form.field({12, 8.5}, SIZE, "te_serverport",
                      translate(bind_address.empty() ? "Server Port" : "Port"),
                      menu.setting_text("port"));
}

// The start comes last, after the record has been filled in and the last game updated. If the
// tab's own preparation fails, the world isn't selected and nothing starts.
void start_game(Menu& menu, const WorldTab& tab, const Fields& fields, int world) {
    if (!tab.prepare_start(menu, fields)) return;
    menu.gamedata.selected_world = world;
    menu.update_last_game();
    menu.services.start();
}

// The dialog closes on every submission, and each of those carries its drop-down. So this also
// opens it again after one that was not meant to end it.
bool asks_for_create_dialog(const Fields& fields) {
    // A submission with just `dd_mapgen` opens the dialog again. One that has
    // `world_create_confirm` beside it does not, and neither does cancelling or the enter key.
    return (fields.contains("world_create") || fields.contains("dd_mapgen")) &&
           !fields.contains("world_create_confirm") && !fields.contains("world_create_cancel") &&
           !fields.contains("key_enter");
}

// `world` must be a row of the raw world list, since the result of the lookup is dereferenced at
// once. A world with an empty name opens no dialog and sets `world_to_del` to 0, so no earlier
// choice lingers there.
void open_delete_dialog(Menu& menu, int world) {
    const bool has_name = !at_row(menu.worldlist.raw(), world)->name.empty();
    menu.world_to_del = has_name ? world : 0;
    if (has_name) {
        menu.tabbuilder.checkretval(dialog_opened("dialog_delete_world", TabColumn::hidden));
    }
}

void open_configure_dialog(Menu& menu, int world) {
    // The dialog opens only if `modmgr` reports that it could prepare it for this world; otherwise
    // the tab stays.
    if (menu.modmgr.prepare_world_dialog(*at_row(menu.worldlist.raw(), world), world)) {
        menu.tabbuilder.checkretval(dialog_opened("dialog_configure_world", TabColumn::hidden));
    }
}

// Handles a submission of either world tab. The steps are not alternatives: one submission can
// select a row, store check boxes and start a game. `world` is read once at the top, and the later
// steps use that value.
void handle_world_tab(Menu& menu, const WorldTab& tab, const Fields& fields) {
    const std::optional<int> world = menu.world_selected_in(tab.list);
    const std::optional<ListEvent> event = list_event(fields, tab.list);
    // The event's row is looked up in `view()`, while the dialogs look up `world` in `raw()`, so
    // the two numbers must not be swapped. A click on a row that the view doesn't have counts as
    // no click.
    const bool clicked = event && at_row(menu.worldlist.view(), event->row);
    const bool double_clicked = clicked && event->type == ListEvent::Type::double_clicked;

    // The click that a double-click begins with selects the row, so the start takes its last game
    // from this world.
    if (clicked) menu.select_world(world);
    menu.handle_key_up_down(fields, tab.list);
    for (const Option& option : OPTIONS) {
        const std::optional<bool> on = checkbox_state(fields, option.field);
        // A box that submitted nothing leaves its setting alone, and "Public" is ignored on the
        // singleplayer tab even if it is submitted.
        if (on && tab.shows(option)) menu.settings.set(option.setting, to_text(*on));
    }
    // The start button, a double-click and the enter key all lead here, but without a selected
    // world none of them starts anything.
    if (world &&
        (fields.contains(tab.start_button) || double_clicked || fields.contains("key_enter"))) {
        start_game(menu, tab, fields, *world);
    }
    if (asks_for_create_dialog(fields)) {
        // The column of tabs stays visible beside this dialog, whereas the delete and configure
        // dialogs hide it.
        menu.tabbuilder.checkretval(dialog_opened("dialog_create_world", TabColumn::shown));
    }
    if (world && fields.contains("world_delete")) open_delete_dialog(menu, *world);
    if (world && fields.contains("world_configure")) open_configure_dialog(menu, *world);
}

}  // namespace

Form tab_singleplayer(Menu& menu) {
    const GameSpec* game = menu.lastgame();
    Form form;
    form.label({4, 0}, "Game: " + (game ? game->id : ""));
    form.add(worlds_and_options(menu, SINGLEPLAYER));
    // Without a last game, playing, creating and configuring are not offered; deleting and the
    // menu bar remain.
    if (game) form.add(world_buttons(SINGLEPLAYER.start_button, "Play"));
    return form.add(delete_button()).add(menu_bar(menu));
}

Form tab_server(Menu& menu) {
    // The server tab has no menu bar, so it makes sure that a last game is set before the list is
    // drawn: `default_game` if there is one, else "default". A value already stored is kept.
    if (!menu.settings.get("menu_last_game")) {
        menu.settings.set("menu_last_game", menu.settings.get("default_game").value_or("default"));
    }
    return worlds_and_options(menu, SERVER)
        .add(host_fields(menu))
        .add(world_buttons(SERVER.start_button, "Start Game"))
        .add(delete_button());
}

void handle_singleplayer_buttons(Menu& menu, const Fields& fields) {
    handle_world_tab(menu, SINGLEPLAYER, fields);
}

void handle_server_buttons(Menu& menu, const Fields& fields) {
    handle_world_tab(menu, SERVER, fields);
}

}  // namespace tesselund::builtin::mainmenu
