// The rights that a player may hold. `core.auth` tells who holds which.
#pragma once

#include <functional>
#include <map>
#include <string>
#include <string_view>

#include "tesselund/platform/core.h"

namespace tesselund::builtin {

struct PrivilegeDefinition {
    std::string description = "(no description)";
    bool give_to_singleplayer = true;

    // Set by the registration.
    std::string mod_origin;
};

using Privileges = std::map<std::string, PrivilegeDefinition, std::less<>>;

// A second registration replaces the first.
void register_privilege(Core& core, std::string_view name, PrivilegeDefinition definition = {});
void register_privilege(Core& core, std::string_view name, std::string_view description);
const Privileges& registered_privileges(const Core& core);

PrivilegeSet string_to_privs(std::string_view text, std::string_view delimiter = ",");
std::string privs_to_string(const PrivilegeSet& privileges, std::string_view delimiter = ",");

void load_privileges(Core& core);

}  // namespace tesselund::builtin
