#include "tesselund/host/players/login.h"

#include "tesselund/host/callback.h"
#include "tesselund/host/services/passwords.h"

namespace tesselund::host {
namespace {

void ask_prejoin_hooks(Core& core, std::string_view name) {
    for (const auto& hook : core.hooks.on_prejoinplayer) {
        // A hook that fails has not said yes.
        std::optional<std::string> refusal = "The server could not check this player";
        run_callback(core, hook.mod_origin, "a pre-join hook",
                     [&] { refusal = hook.call(name, address_of(name)); });
        if (refusal) throw Error(*refusal);
    }
}

// The reason of a failure may name the server's files, which are none of the player's business.
void make_account(Core& core, std::string_view name, std::string_view password) {
    try {
        core.auth.get_auth_handler().create_auth(name, hash_password(password));
    } catch (const Error& error) {
        core.log.error("The account of ", name, " could not be stored: ", error.what());
        throw Error(
            concat("The server could not make an account for ", name, "; its log says why."));
    }
}

}  // namespace

std::string address_of(std::string_view name) {
    const std::uint64_t hash = hash_text(name);
    return concat("10.", hash >> 16 & 255, ".", hash >> 8 & 255, ".", hash & 255);
}

void admit(Core& core, std::string_view name, std::string_view password) {
    if (!is_valid_player_name(name)) throw Error(std::string(PLAYER_NAME_RULE));
    if (core.players.get_player_by_name(name)) throw Error(concat(name, " has already joined"));
    // A singleplayer game asks for no password, and has nobody else to lift a ban.
    const bool is_owner = core.server.is_singleplayer() && name == "singleplayer";
    if (!is_owner && !core.server.get_ban_description(address_of(name)).empty())
        throw Error(concat(name, " is banned from this server"));
    ask_prejoin_hooks(core, name);

    const AuthHandler& accounts = core.auth.get_auth_handler();
    const std::optional<AuthRecord> account = accounts.get_auth(name);
    if (!account) return make_account(core, name, password);
    if (!is_owner && !password_matches(account->password, password))
        throw Error(concat("Wrong password for ", name));
}

}  // namespace tesselund::host
