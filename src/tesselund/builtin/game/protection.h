// Protection as it holds for a player, whom a privilege may let through.
#pragma once

#include <string_view>

#include "tesselund/platform/core.h"

namespace tesselund::builtin {

inline constexpr std::string_view PROTECTION_BYPASS = "protection_bypass";

// Whether the place is protected against the name, and its holder may not bypass that. Like
// `core.is_protected`, asking may punish the player.
bool is_barred(Core& core, Position pos, std::string_view name);

// These ask `core.is_protected` and `is_barred`, and record a violation when the answer is true.
bool refuse_if_protected(Core& core, Position pos, std::string_view name);
bool refuse_if_barred(Core& core, Position pos, std::string_view name);

}  // namespace tesselund::builtin
