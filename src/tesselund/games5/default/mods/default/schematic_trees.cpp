/*
 * Grows trees by placing ready-made schematics around the sapling's cell. The growers differ only
 * in the schematic file, the distance from its sides to the trunk, and whether it is turned at
 * random.
 */
#include "tesselund/games5/default/mods/default/assets.h"
#include "tesselund/games5/default/mods/default/trees.h"

namespace tesselund::default_ {
namespace {

// The trunk stands `reach` nodes in from the schematic's sides, on top of its bottom layer.
void place_tree(Core& core, Cell cell, std::string_view file, int reach, Rotation rotation) {
    // With reach 4, a sapling at (10, 5, 10) puts the corner at (6, 4, 6), so the bottom layer
    // lands at ground level.
    core.world.place_schematic(cell - Cell{reach, 1, reach}, schematic_path(core, file), rotation);
}

}  // namespace

void grow_new_apple_tree(Core& core, Cell cell) {
    place_tree(core, cell, "apple_tree_from_sapling.qvs", 2, Rotation::none);
}

void grow_new_jungle_tree(Core& core, Cell cell) {
    place_tree(core, cell, "jungle_tree_from_sapling.qvs", 2, Rotation::random);
}

void grow_new_pine_tree(Core& core, Cell cell) {
    place_tree(core, cell, "pine_tree_from_sapling.qvs", 2, Rotation::none);
}

void grow_new_snowy_pine_tree(Core& core, Cell cell) {
    place_tree(core, cell, "snowy_pine_tree_from_sapling.qvs", 2, Rotation::random);
}

// The reach of 4 matches the room that the acacia row of SAPLINGS checks for protection.
void grow_new_acacia_tree(Core& core, Cell cell) {
    place_tree(core, cell, "acacia_tree_from_sapling.qvs", 4, Rotation::random);
}

void grow_new_aspen_tree(Core& core, Cell cell) {
    place_tree(core, cell, "aspen_tree_from_sapling.qvs", 2, Rotation::none);
}

}  // namespace tesselund::default_
