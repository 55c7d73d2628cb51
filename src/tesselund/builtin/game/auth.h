// Accounts, reached through the handler in force: the built-in one, or that of a module.
#pragma once

#include <string_view>

#include "tesselund/platform/core.h"

namespace tesselund::builtin {

// Takes the place of the built-in handler. A second registration raises an error.
void register_authentication_handler(Core& core, AuthHandler handler);

// Each is false when the handler in force lacks the operation, or says that it failed.
bool set_player_password(Core& core, std::string_view name, std::string_view hash);
bool set_player_privs(Core& core, std::string_view name, const PrivilegeSet& privileges);
bool auth_reload(Core& core);

// Keeps the accounts in the world's file "auth.txt", or with the setting `auth_kv` in the
// key-value store.
void load_auth(Core& core);

}  // namespace tesselund::builtin
