// Keeps each pane's shape true to its neighbours.
#pragma once

#include <string_view>

#include "tesselund/platform/core.h"

namespace tesselund::xpanes {

inline constexpr std::string_view FLAT_SUFFIX = "_flat";

void load_joining(Core& core);

}  // namespace tesselund::xpanes
