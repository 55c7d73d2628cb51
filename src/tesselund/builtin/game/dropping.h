// Putting items into the world, from a hand or from a node.
#pragma once

#include "tesselund/platform/core.h"

namespace tesselund::builtin {

// Calls `core.actions.item_drop`. Nothing when no dropped item could be made.
NewStack item_drop(Core& core, ItemStack stack, ObjectRef dropper, Position pos);

// Drops the stack up to a quarter of a node from the cell's centre along each axis.
void scatter_item(Core& core, Cell cell, ItemStack stack);

// Drops the stack with the upward speed `lift`. Its speeds along x and z are drawn from `sideways`.
void toss_item(Core& core, Position pos, const ItemStack& stack, double lift,
               const std::function<double()>& sideways);

void load_dropping(Core& core);

}  // namespace tesselund::builtin
