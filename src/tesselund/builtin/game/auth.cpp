/*
 * Decides who has an account, with which privileges, and whether a new name may join. The free
 * functions pass a change on to the handler in charge, which an add-on can register. The built-in
 * handler applies one set of rules over either of two stores, and asks the store again for each
 * request instead of holding accounts itself. A new password or set of privileges is checked
 * before it is saved, and a failure leaves as an error. load_auth() picks the store, then sets up
 * this handler and the hooks that run as players join.
 */
#include "tesselund/builtin/game/auth.h"

#include "tesselund/builtin/game/account_store.h"
#include "tesselund/builtin/game/privileges.h"

namespace tesselund::builtin {
namespace {

// The rules of the built-in handler, which are the same for both stores.
class Accounts {
public:
    Accounts(Core& core, std::shared_ptr<AccountStore> store)
        : core_(core), store_(std::move(store)) {}

    // The implied privileges are added to the answer alone and not saved, so they go when the
    // setting or the mode that gives them changes.
    std::optional<AuthRecord> get_auth(std::string_view name) {
        std::optional<AuthRecord> account = stored(name);
        if (account) add_implied_privileges(name, account->privileges);
        return account;
    }

    void create_auth(std::string_view name, std::string_view hash) {
        if (name.empty()) throw Error("An account needs a name");
        // The creation counts as a first login.
        const AuthRecord account = {std::string(hash), default_privileges(), core_.clock.now()};
        store_->check(account);
        store_->save(name, account);
        // Each change is told once it is stored, as one that could not be was not made.
        core_.log.info("Built-in authentication handler adding player '", name, "'");
    }

    // A name without an account gets one, with the default privileges. Both ways end in true, as a
    // failure is raised as an error.
    bool set_password(std::string_view name, std::string_view hash) {
        std::optional<AuthRecord> account = stored(name);
        if (!account) {
            create_auth(name, hash);
            return true;
        }
        account->password = hash;
        store_->check(*account);
        store_->save(name, *account);
        core_.log.info("Built-in authentication handler setting password of player '", name, "'");
        return true;
    }

    void set_privileges(std::string_view name, const PrivilegeSet& privileges) {
        // Checked before anything is made, or a bad privilege could leave behind a new account
        // with the default ones.
        store_->check({.privileges = privileges});
        if (!store_->find(name)) {
            const std::string password = core_.settings.get("default_password").value_or("");
            create_auth(name, core_.server.get_password_hash(name, password));
        }
        // Read again, as the account may have been made just above. The given set replaces the old
        // one whole, the defaults of a new account included.
        AuthRecord account = existing(name);
        account.privileges = privileges;
        store_->save(name, account);
        core_.server.notify_authentication_modified(name);
    }

    bool reload() { return store_->reload(); }

    void record_login(std::string_view name) {
        AuthRecord account = existing(name);
        account.last_login = core_.clock.now();
        store_->save(name, account);
    }

    // A new name may not pass for an old one by differing only in letter case.
    std::optional<std::string> refuse_lookalike(std::string_view name) {
        // A name with an account passes even if another differs from it in case alone. With only
        // "Anna" stored, "Anna" passes and "anna" is refused.
        if (store_->find(name)) return std::nullopt;
        const std::string wanted = lower(name);
        for (const std::string& other : store_->names()) {
            if (other == name || lower(other) != wanted) continue;
            return concat("\nCannot create new player called '", name,
                          "'. Another account called '", other,
                          "' is already registered. Please check the spelling if it's your "
                          "account or use a different nickname.");
        }
        return std::nullopt;
    }

private:
    // Gives a copy, as the store's pointer is good only until its next call, and the callers
    // change the record before they save it.
    std::optional<AuthRecord> stored(std::string_view name) {
        const AuthRecord* account = store_->find(name);
        return account ? std::optional(*account) : std::nullopt;
    }

    AuthRecord existing(std::string_view name) {
        const AuthRecord* account = store_->find(name);
        if (!account) throw Error(concat("Player '", name, "' has no account"));
        return *account;
    }

    PrivilegeSet default_privileges() const {
        const Settings& settings = core_.settings;
        const std::optional<std::string> creative = settings.get("default_privs_creative");
        // The creative setting counts only when it is set and creative mode is on. Otherwise
        // `default_privs` is used, and without that there are none.
        PrivilegeSet privileges = string_to_privs(creative && settings.is_on("creative_mode")
                                                      ? *creative
                                                      : settings.get("default_privs").value_or(""));
        // White space alone between two commas of the setting names nothing.
        privileges.erase("");
        return privileges;
    }

    void add_implied_privileges(std::string_view name, PrivilegeSet& privileges) const {
        const bool singleplayer = core_.server.is_singleplayer();
        // On a server only the player named by the setting `name` gets more, and while that is
        // unset nobody does.
        if (!singleplayer && core_.settings.get("name") != name) return;
        for (const auto& [privilege, definition] : registered_privileges(core_)) {
            // That player gets all the registered privileges. In a singleplayer game the name does
            // not matter, but only the privileges marked for it are given.
            if (!singleplayer || definition.give_to_singleplayer) privileges.insert(privilege);
        }
    }

    Core& core_;
    std::shared_ptr<AccountStore> store_;
};

}  // namespace

// There is room for one add-on handler, so a second registration is an error that names the module
// of the first.
void register_authentication_handler(Core& core, AuthHandler handler) {
    Auth& auth = core.auth;
    if (auth.registered_auth_handler) {
        throw Error("Add-on authentication handler already registered by " +
                    auth.registered_auth_handler_modname);
    }
    // Both notes of the origin are made before the move, so that the stored handler carries its
    // own.
    auth.registered_auth_handler_modname = handler.mod_origin = core.modules.origin();
    auth.registered_auth_handler = std::move(handler);
}

// A handler may lack this function, which then gives false instead of being called.
bool set_player_password(Core& core, std::string_view name, std::string_view hash) {
    const AuthHandler& handler = core.auth.get_auth_handler();
    return handler.set_password && handler.set_password(name, hash);
}

// True means that the handler was called. A failure inside it shows itself as an error, not as
// false.
bool set_player_privs(Core& core, std::string_view name, const PrivilegeSet& privileges) {
    const AuthHandler& handler = core.auth.get_auth_handler();
    if (!handler.set_privileges) return false;
    handler.set_privileges(name, privileges);
    return true;
}

bool auth_reload(Core& core) {
    const AuthHandler& handler = core.auth.get_auth_handler();
    return handler.reload && handler.reload();
}

void load_auth(Core& core) {
    const bool is_key_value = core.settings.is_on("auth_kv");
    // Without them every name would be free to take, the administrator's among them.
    if (!is_key_value && has_key_value_accounts(core)) {
        throw Error(concat("The world ", core.server.get_worldpath(),
                           " keeps its accounts in the key-value store, which the setting auth_kv "
                           "turns on: start it with auth_kv = true"));
    }
    // The callbacks below keep the plain address of this object, which `core.modules` holds, so it
    // has to stay in place for as long as they can be called.
    Accounts* const accounts = &core.modules.emplace<Accounts>(
        core, is_key_value ? open_key_value_accounts(core) : open_file_accounts(core));
    core.auth.builtin_auth_handler = {
        .get_auth = std::bind_front(&Accounts::get_auth, accounts),
        .create_auth = std::bind_front(&Accounts::create_auth, accounts),
        .set_password = std::bind_front(&Accounts::set_password, accounts),
        .set_privileges = std::bind_front(&Accounts::set_privileges, accounts),
        .reload = std::bind_front(&Accounts::reload, accounts),
        .record_login = std::bind_front(&Accounts::record_login, accounts),
    };
    core.hooks.on_joinplayer.add([&core](ObjectRef player) {
        // Asked for at each join and not once at loading, as an add-on may register its handler
        // later.
        const AuthHandler& handler = core.auth.get_auth_handler();
        if (handler.record_login) handler.record_login(player.get_player_name());
    });
    // A text turns the player away with that message, and no value lets them go on.
    core.hooks.on_prejoinplayer.add([accounts](std::string_view name, std::string_view) {
        return accounts->refuse_lookalike(name);
    });
}

}  // namespace tesselund::builtin
