// The command `show`: what the game has registered.
#pragma once

#include "tesselund/platform/core.h"

namespace tesselund::console {

// All definitions of that kind, or the one of that name. An unknown kind or name raises an error.
Value show(const Core& core, std::string_view kind, const std::optional<std::string>& name);

}  // namespace tesselund::console
