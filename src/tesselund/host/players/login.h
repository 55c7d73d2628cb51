// Who may join.
#pragma once

#include <string>
#include <string_view>

#include "tesselund/platform/core.h"

namespace tesselund::host {

// There is no network: a player's address is made from the name.
std::string address_of(std::string_view name);

// Checks the name, the bans, the pre-join hooks and the password, and gives a new name an account.
// A refusal raises an error with the reason, which never holds the password nor a path of the
// server.
void admit(Core& core, std::string_view name, std::string_view password);

}  // namespace tesselund::host
