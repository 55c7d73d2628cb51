// The built-in services of the game, which load before any module.
#pragma once

#include "tesselund/platform/core.h"

namespace tesselund::builtin {

void load_game(Core& core);

}  // namespace tesselund::builtin
