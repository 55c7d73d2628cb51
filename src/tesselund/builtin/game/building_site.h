// Where there is room for a node, for items that write their nodes themselves.
#pragma once

#include <optional>

#include "tesselund/platform/core.h"

namespace tesselund::builtin {

// Whether the cell is loaded, and its node gives way to another.
bool can_build_into(const Core& core, Cell cell);

// The pointed node's own cell if it can be built into, or else the cell in front of it if that can.
std::optional<Cell> cell_to_build_in(const Core& core, const PointedThing& pointed);

}  // namespace tesselund::builtin
