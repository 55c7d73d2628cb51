// The pull on dropped items and falling nodes.
#pragma once

#include "tesselund/platform/position.h"

namespace tesselund::builtin {

inline constexpr Vector GRAVITY = {0, -10, 0};

}  // namespace tesselund::builtin
