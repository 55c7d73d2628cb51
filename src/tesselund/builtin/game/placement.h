// The right click: placing nodes and objects.
#pragma once

#include <optional>

#include "tesselund/platform/core.h"

namespace tesselund::builtin {

// Calls `core.actions.item_place`. The built-in one gives the click to the pointed node, or else
// places a node item.
Placement item_place(Core& core, ItemStack stack, ObjectRef placer, const PointedThing& pointed,
                     std::optional<int> param2 = {});

// Without `param2`, a node that has a facing takes it from the pointed face or from the placer.
Placement item_place_node(Core& core, ItemStack stack, ObjectRef placer,
                          const PointedThing& pointed, std::optional<int> param2 = {});

// Lays one item of the stack down as a dropped item.
ItemStack item_place_object(Core& core, ItemStack stack, ObjectRef placer,
                            const PointedThing& pointed);

// Like `item_place`, but the node's top points away from the pointed face: a trunk placed against
// a wall lies on its side.
ItemStack rotate_node(Core& core, ItemStack stack, ObjectRef placer, const PointedThing& pointed);

// Runs the pointed node's `on_rightclick`, and gives the stack to leave in the hand. Nothing when
// there is no such callback, or the placer sneaks.
NewStack rightclick_pointed_node(Core& core, const ItemStack& stack, ObjectRef placer,
                                 const PointedThing& pointed);

// Runs all the place-node hooks. True when one of them asks to keep the item.
bool run_placenode_hooks(Core& core, Cell cell, NodeRecord new_node, ObjectRef placer,
                         NodeRecord old_node, ItemStack& stack, const PointedThing& pointed);

// False when what the node would hang on or stand on at that cell is not walkable.
bool check_attached_node(const Core& core, Cell cell, NodeRecord node);

void load_placement(Core& core);

}  // namespace tesselund::builtin
