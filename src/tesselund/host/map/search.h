// Searches of the loaded map. They pass over blocks that hold nothing wanted without reading a
// cell.
#pragma once

#include <optional>
#include <vector>

#include "tesselund/host/map/map.h"

namespace tesselund::host {

// Each raises an error for an area too large to search.
std::optional<Cell> find_nearest(const Map& map, Cell centre, int radius, NodeSet wanted);
std::vector<Cell> find_all(const Map& map, Area area, NodeSet wanted);
// The centre itself does not count.
bool has_neighbour(const Map& map, Cell centre, int radius, NodeSet wanted);

std::optional<Cell> find_sight_blocker(const Map& map, Position from, Position to, double step);

}  // namespace tesselund::host
