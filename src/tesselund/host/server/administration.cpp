/*
 * Answers an operator's questions about the server and carries out kicks and bans. Bans live in
 * the database alone and are looked up anew for each question, so a change shows at once. A kick
 * marks the player's session here and leaves it in the list; a ban writes its row and then goes on
 * to a kick.
 */
#include "tesselund/host/server/administration.h"

#include "tesselund/host/players/login.h"
#include "tesselund/host/services/passwords.h"

namespace tesselund::host {
namespace {

// Takes rows of address, then name: (A, sam) and (B, tom) give "A|sam, B|tom". No rows give "", by
// which unban_player_or_ip knows that nothing matched.
std::string describe_bans(Rows rows) {
    Texts bans;
    while (rows.next()) bans.push_back(concat(rows.bytes(0), "|", rows.bytes(1)));
    return join(bans, ", ");
}

}  // namespace

std::string Administration::get_server_status() const {
    Texts names;
    for (const ObjectRef& player : players_.get_connected_players())
        names.push_back(player.get_player_name());
    // Uptime is game time since this object was made: started at 500 and now at 512.5, it shows
    // 12.5.
    return concat("# Server: version=", VERSION,
                  ", uptime=", number_to_fixed(time_.get_gametime() - started_at_, 1),
                  ", clients={", join(names, ", "), "}");
}

// The hash carries a salt of its own, so the name adds nothing.
std::string Administration::get_password_hash(std::string_view, std::string_view password) {
    return hash_password(password);
}

bool Administration::do_kick_player(std::string_view name, std::string_view reason) {
    Session* session = players_.find(name);
    if (!session) return false;
    players_.chat_send_player(name, reason.empty() ? "Kicked." : concat("Kicked: ", reason));
    session->is_kicked = true;
    return true;
}

bool Administration::ban_player(std::string_view name) {
    if (!players_.find(name)) return false;
    database_.execute("REPLACE INTO bans VALUES (?, ?)", address_of(name), name);
    return kick_player(name, "You are banned from this server.");
}

bool Administration::unban_player_or_ip(std::string_view name_or_address) {
    if (get_ban_description(name_or_address).empty()) return false;
    // The one argument is compared with both columns, so a name lifts each ban recorded under it,
    // whatever the address.
    database_.execute("DELETE FROM bans WHERE ? IN (address, name)", name_or_address);
    return true;
}

std::string Administration::get_ban_list() {
    return describe_bans(database_.query("SELECT address, name FROM bans ORDER BY name"));
}

std::string Administration::get_ban_description(std::string_view name_or_address) {
    return describe_bans(
        database_.query("SELECT address, name FROM bans WHERE ? IN (address, name) ORDER BY name",
                        name_or_address));
}

}  // namespace tesselund::host
