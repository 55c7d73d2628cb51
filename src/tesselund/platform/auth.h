// Accounts and privileges, as the host and the modules reach them.
#pragma once

#include <cstdint>
#include <functional>
#include <optional>
#include <set>
#include <string>
#include <string_view>

#include "tesselund/platform/text.h"

namespace tesselund {

using PrivilegeSet = std::set<std::string, std::less<>>;

// Who may join, and so who may have an account.
constexpr std::string_view PLAYER_NAME_RULE = "A name is 1 to 20 of the characters A-Z a-z 0-9 _ -";
bool is_valid_player_name(std::string_view name);

struct AuthRecord {
    std::string password;  // The host's hash.
    PrivilegeSet privileges;
    // Seconds since the Unix epoch.
    std::optional<std::int64_t> last_login;

    bool operator==(const AuthRecord&) const = default;
};

// An add-on handler may leave out all but the first two.
struct AuthHandler {
    std::function<std::optional<AuthRecord>(std::string_view name)> get_auth;
    std::function<void(std::string_view name, std::string_view hash)> create_auth;
    std::function<bool(std::string_view name, std::string_view hash)> set_password;
    std::function<void(std::string_view name, const PrivilegeSet&)> set_privileges;
    std::function<bool()> reload;
    std::function<void(std::string_view name)> record_login;

    std::string mod_origin;
};

struct Auth {
    AuthHandler builtin_auth_handler;
    std::optional<AuthHandler> registered_auth_handler;
    std::string registered_auth_handler_modname;

    const AuthHandler& get_auth_handler() const;
    // None for a name without an account.
    PrivilegeSet get_player_privs(std::string_view name) const;
    bool has_privilege(std::string_view name, std::string_view privilege) const;
    // Those of the wanted privileges that the player lacks.
    Texts missing_privileges(std::string_view name, const PrivilegeSet& wanted) const;
};

}  // namespace tesselund
