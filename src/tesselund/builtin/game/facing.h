// Between directions and the two kinds of facing that a node keeps in param2.
#pragma once

#include <optional>

#include "tesselund/platform/position.h"

namespace tesselund::builtin {

// Added to an upright facedir, 0 to 3, it gives one that is upside down.
inline constexpr int FACEDIR_UPSIDE_DOWN = 20;

// 0 to 3; with `six_way`, a mainly vertical direction gives a facedir that lies on its side.
int dir_to_facedir(Vector direction, bool six_way = false);
// Nothing outside 0 to 23.
std::optional<Cell> facedir_to_dir(int facedir);

// The direction is the one from the node to its support.
int dir_to_wallmounted(Vector direction);
// Nothing outside 0 to 5.
std::optional<Cell> wallmounted_to_dir(int wallmounted);

}  // namespace tesselund::builtin
