/*
 * Draws the server list with the fields for joining and handles what the player does there.
 * handle_multiplayer_buttons stores the player name and then picks one action; a double click and
 * the Connect button each fill gamedata and start the game. The settings address and remote_port
 * link the two halves: choosing a row writes them, and the next drawing fills its fields from
 * them. Rows count from 1 and pass through at_row, so a missing or outdated row does nothing.
 */
#include "tesselund/builtin/mainmenu/tabs.h"
#include "tesselund/builtin/mainmenu/translate.h"
#include "tesselund/builtin/mainmenu/widgets.h"

namespace tesselund::builtin::mainmenu {
namespace {

constexpr std::string_view DEFAULT_PORT = "30000";
constexpr std::string_view TABLE = "favourites";

// The name wins; otherwise "host" with port "30001" gives "host:30001", while with "30000" or no
// port it is just "host".
std::string server_label(const FavoriteSpec& server) {
    if (!server.name.empty()) return std::string(trim(server.name));
    if (server.address.empty()) return "";
    const bool usual_port = server.port.empty() || server.port == DEFAULT_PORT;
    return concat(trim(server.address), usual_port ? "" : ":" + server.port);
}

// The cells of one row of the table.
Texts render_favorite(const FavoriteSpec& server) {
    // Three cells for the players, four flags and a label make eight, and server_table has to
    // declare eight columns in the same order. Question marks stay unless both numbers are known.
    Texts cells = {"?", "/", "?"};
    if (server.clients && server.clients_max) {
        cells = {to_text(*server.clients), "/", to_text(*server.clients_max)};
    }
    for (const bool flag : {server.password, server.creative, server.damage, server.pvp}) {
        cells.push_back(flag ? "1" : "0");
    }
    cells.push_back(server_label(server));
    return cells;
}

Form server_table(const Menu& menu) {
    // Only the cell "1" is given a picture, so a flag of "0" has none.
    const auto flag_column = [&](std::string_view tooltip, std::string_view flag) {
        return Texts{"image", concat("tooltip=", tooltip),
                     concat("1=", menu.defaulttexturedir, "server_flags_", flag, ".png")};
    };
    // The table takes one flat list, row after row: two servers give 16 cells. One cell too few
    // would shift all that follow.
    Texts cells;
    for (const FavoriteSpec& server : menu.favorites) {
        const Texts row = render_favorite(server);
        cells.insert(cells.end(), row.begin(), row.end());
    }
    return Form()
        .element("tablecolumns",
                 {Texts{"text", "tooltip=Online", "align=center"}, Texts{"text", "align=center"},
                  Texts{"text", "tooltip=Slots", "align=center"},
                  flag_column("Requires non-empty password", "password"),
                  flag_column("Creative", "creative"), flag_column("Damage enabled", "damage"),
                  flag_column("PvP enabled", "pvp"), "text"})
        .element("table", {XY{4, 0.5}, XY{11, 5.5}, TABLE, cells, menu.fav_selected.value_or(0)});
}

// False for a server without an address or a port.
bool remember_address(Menu& menu, const FavoriteSpec& server) {
    if (server.address.empty() || server.port.empty()) return false;
    menu.settings.set("address", server.address);
    menu.settings.set("remote_port", server.port);
    return true;
}

// Compares text, so an empty port does not equal "30000".
bool is_at(const FavoriteSpec& server, const GameData& gamedata) {
    return server.address == gamedata.address && server.port == gamedata.port;
}

// A stored password goes to no server but the one that it was stored for.
void choose_password(Menu& menu, const std::string& typed) {
    // Reads the address and port from gamedata, so callers have to set both first. A typed
    // password wins over a stored one.
    const bool use_stored = typed.empty() && is_at(menu.selected_server, menu.gamedata);
    menu.gamedata.password = use_stored ? menu.selected_server.playerpassword.value_or("") : typed;
}

void click_row(Menu& menu, const Fields& fields) {
    const std::optional<ListEvent> event = list_event(fields, TABLE);
    const FavoriteSpec* server = event ? at_row(menu.favorites, event->row) : nullptr;
    if (!server) return;
    // A copy, so it stays usable when the list is loaded again.
    menu.selected_server = *server;
    const bool is_reachable = remember_address(menu, *server);
    // A single click only selects the row and remembers its address; what follows is for joining.
    if (event->type == ListEvent::Type::changed) {
        menu.fav_selected = event->row;
        return;
    }
    GameData& gamedata = menu.gamedata;
    gamedata.address = server->address;
    gamedata.port = server->port;
    choose_password(menu, field_of(fields, "te_pwd").value_or(""));
    // Worlds count from 1, so 0 stands for none.
    gamedata.selected_world = 0;
    gamedata.servername = server->name;
    gamedata.serverdescription = server->description;
    if (is_reachable) menu.services.start();
}

void move_selection(Menu& menu, const Fields& fields) {
    std::optional<int> row = menu.services.get_selected_row(TABLE);
    // The selection stops at both ends: in a list of three, key_down on row 3 stays there.
    if (row && fields.contains("key_up") && *row > 1) {
        --*row;
    } else if (row && fields.contains("key_down") && *row < std::ssize(menu.favorites)) {
        ++*row;
    }
    if (const FavoriteSpec* server = at_row(menu.favorites, row)) remember_address(menu, *server);
    menu.fav_selected = row;
}

void choose_list(Menu& menu, const Fields& fields) {
    const std::optional<bool> is_public = checkbox_state(fields, "cb_public_serverlist");
    if (!is_public) return;
    menu.settings.set("public_serverlist", to_text(*is_public));
    menu.load_favorites();
}

void delete_favorite(Menu& menu) {
    const std::optional<int> row = menu.services.get_selected_row(TABLE);
    // A row of the public list says nothing about the local one.
    if (!at_row(menu.favorites, row) || menu.settings.is_on("public_serverlist")) return;
    menu.services.delete_favorite(*row);
    menu.load_favorites();
    // The settings may still hold the deleted server's address, and the form would offer it again.
    menu.settings.set("address", "");
    menu.settings.set("remote_port", DEFAULT_PORT);
}

void connect(Menu& menu, const Fields& fields) {
    const auto address = field_of(fields, "te_address"), port = field_of(fields, "te_port");
    // Only missing fields stop this; empty texts go on.
    if (!address || !port) return;
    GameData& gamedata = menu.gamedata;
    gamedata.address = *address;
    gamedata.port = *port;
    choose_password(menu, field_of(fields, "te_pwd").value_or(""));

    const FavoriteSpec* server = at_row(menu.favorites, menu.services.get_selected_row(TABLE));
    // The player may have typed another address after selecting a row. Then the row's name and
    // description would describe the wrong server, so they are left empty.
    const bool is_listed = server && is_at(*server, gamedata);
    gamedata.servername = is_listed ? server->name : "";
    gamedata.serverdescription = is_listed ? server->description : "";
    gamedata.selected_world = 0;
    menu.settings.set("address", *address);
    menu.settings.set("remote_port", *port);
    menu.services.start();
}

}  // namespace

Form tab_multiplayer(Menu& menu) {
    constexpr XY FIELD_SIZE = {5, 0.5};
    const bool is_public = menu.settings.is_on("public_serverlist");
    const FavoriteSpec* selected = at_row(menu.favorites, menu.fav_selected);

    Form form = server_table(menu);
    form.add(read_only_text({4.3, 6.2}, {11, 1.5}, selected ? selected->description : ""))
        .checkbox({4, 7.4}, "cb_public_serverlist", translate("Public Serverlist"), is_public)
        .field({4.3, 8.8}, FIELD_SIZE, "te_address", translate("Address"),
               menu.setting_text("address"))
        .field({10, 8.8}, FIELD_SIZE, "te_port", translate("Port"),
               menu.setting_text("remote_port"))
        .field({4.3, 10}, FIELD_SIZE, "te_name", translate("Name"),
               menu.selected_server.playername.value_or(menu.setting_text("name")))
        .add(password_field({10, 10}, FIELD_SIZE, "te_pwd", translate("Password")))
        .button({4, 11}, BUTTON_SIZE, "btn_mp_connect", translate("Connect"));
    // Matches delete_favorite, which refuses to work on the public list.
    if (!is_public)
        form.button({12.4, 11}, BUTTON_SIZE, "btn_delete_favorite", translate("Delete"));
    return form;
}

void handle_multiplayer_buttons(Menu& menu, const Fields& fields) {
    // Comes before the actions, since some of them start the game and need the name in place.
    if (const auto name = field_of(fields, "te_name")) {
        menu.gamedata.playername = *name;
        menu.settings.set("name", *name);
    }
    // One action per call: an event of the table comes before the keys, and the enter key acts as
    // Connect.
    if (fields.contains(TABLE)) {
        click_row(menu, fields);
    } else if (fields.contains("key_up") || fields.contains("key_down")) {
        move_selection(menu, fields);
    } else if (fields.contains("cb_public_serverlist")) {
        choose_list(menu, fields);
    } else if (fields.contains("btn_delete_favorite")) {
        delete_favorite(menu);
    } else if (fields.contains("btn_mp_connect") || fields.contains("key_enter")) {
        connect(menu, fields);
    }
}

}  // namespace tesselund::builtin::mainmenu
