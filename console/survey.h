// What a player makes out of the land nearby: the ground, what is on it, and what else is in sight.
#pragma once

#include <optional>
#include <vector>

#include "tesselund/platform/world.h"

namespace tesselund::console {

struct Column {
    // Absent where the ground is below the area, or reaches above it.
    std::optional<int> ground_height;
    // What stands for the column on a map: a trunk, a liquid's surface, a plant or the ground.
    std::optional<Cell> shown;
    // Solid from where the survey began to the top of the area.
    bool is_wall = false;
};

// Follows the column from that cell, so that a cave shows its floor and not the land above it.
// Trees are not ground, and their crowns hide nothing.
Column survey_column(const World& world, Cell start, Area area);

// The nodes in and around the open space that the cell is part of.
std::vector<Cell> find_nodes_in_sight(const World& world, Cell start, Area area);

bool is_trunk(NodeRecord node);
bool is_liquid(NodeRecord node);

}  // namespace tesselund::console
