// Nodes that fall when nothing is under them, and nodes that drop off when their support goes.
#pragma once

#include <optional>
#include <string_view>

#include "tesselund/platform/core.h"

namespace tesselund::builtin {

inline constexpr std::string_view FALLING_NODE_ENTITY = "__builtin:falling_node";

// Makes every unsupported node at and around the place fall or drop, and so on around each of
// those. Placing, digging and punching call it; whoever else changes the map calls it themselves.
void nodeupdate(Core& core, Position pos);
// The same for one cell alone. True when its node fell or dropped.
bool nodeupdate_single(Core& core, Cell cell);

// Removes the node, and scatters what it yields to the hand.
void drop_attached_node(Core& core, Cell cell);

// `level` is that of a levelled node. The handle is empty when no object could be made.
ObjectRef spawn_falling_node(Core& core, Position pos, NodeRecord node,
                             std::optional<int> level = {});

// Breaks the node in the cell where a falling node lands. Air stays, and so does a liquid that
// is not walkable.
void node_drop(Core& core, Cell cell, Speed speed = Speed::normal);

void load_falling(Core& core);

}  // namespace tesselund::builtin
