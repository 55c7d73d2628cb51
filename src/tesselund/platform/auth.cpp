/*
 * Answers privilege questions through whichever account handler is in force. Each question asks
 * get_auth anew, so a change of privileges shows at the next call.
 */
#include "tesselund/platform/auth.h"

#include <algorithm>

namespace tesselund {

bool is_valid_player_name(std::string_view name) {
    constexpr std::size_t MAX_LENGTH = 20;
    // all_of holds for an empty range, so the empty name needs its own test.
    return !name.empty() && name.size() <= MAX_LENGTH &&
           std::ranges::all_of(name, [](char c) { return is_word_character(c) || c == '-'; });
}

const AuthHandler& Auth::get_auth_handler() const {
    // A registered handler replaces the built-in one entirely; names it does not know are not
    // looked up there.
    return registered_auth_handler ? *registered_auth_handler : builtin_auth_handler;
}

PrivilegeSet Auth::get_player_privs(std::string_view name) const {
    std::optional<AuthRecord> account = get_auth_handler().get_auth(name);
    return account ? std::move(account->privileges) : PrivilegeSet{};
}

bool Auth::has_privilege(std::string_view name, std::string_view privilege) const {
    return get_player_privs(name).contains(privilege);
}

Texts Auth::missing_privileges(std::string_view name, const PrivilegeSet& wanted) const {
    // Fetched once, where has_privilege would ask the handler for each privilege.
    const PrivilegeSet held = get_player_privs(name);
    Texts missing;
    for (const std::string& privilege : wanted) {
        if (!held.contains(privilege)) missing.push_back(privilege);
    }
    return missing;
}

}  // namespace tesselund
