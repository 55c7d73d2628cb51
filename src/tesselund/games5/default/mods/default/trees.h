// Saplings, and the trees that they grow into. Every cell here is the sapling's, which becomes the
// tree's lowest trunk node.
#pragma once

#include <string_view>

#include "tesselund/platform/core.h"

namespace tesselund::default_ {

// Whether the sapling stands on soil and has light.
bool can_grow(Core& core, Cell cell);
// What a sapling's timer does.
void grow_sapling(Core& core, Cell cell);

// Plants the sapling, unless its cell or the tree's `volume`, which is given relative to that cell,
// is protected. `interval` is as for `intersects_protection`.
ItemStack sapling_on_place(Core& core, ItemStack stack, ObjectRef placer,
                           const PointedThing& pointed, std::string_view sapling_name, Area volume,
                           int interval);

// Trees built node by node, for the older map generators. `deprecated` takes the place of an
// argument that these once had: passing true raises an error.
void grow_tree(Core& core, Cell cell, bool is_apple_tree, bool deprecated = false);
void grow_jungle_tree(Core& core, Cell cell, bool deprecated = false);
void grow_pine_tree(Core& core, Cell cell, bool snow);

// Trees from the module's schematics.
void grow_new_apple_tree(Core& core, Cell cell);
void grow_new_jungle_tree(Core& core, Cell cell);
void grow_new_pine_tree(Core& core, Cell cell);
void grow_new_snowy_pine_tree(Core& core, Cell cell);
void grow_new_acacia_tree(Core& core, Cell cell);
void grow_new_aspen_tree(Core& core, Cell cell);

}  // namespace tesselund::default_
