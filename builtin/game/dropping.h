// Putting items into the world, from a hand or from a node.
#pragma once

#include "platform/core.h"

namespace tesselund::builtin {

// Calls `core.actions.item_drop`. Nothing when no dropped item could be made.
NewStack item_drop(Core& core, ItemStack stack, ObjectRef dropper, Position pos);

// Drops the stack up to a quarter of a node from the cell's centre along each axis.
void scatter_item(Core& core, Cell cell, ItemStack stack);

void load_dropping(Core& core);

}  // namespace tesselund::builtin
