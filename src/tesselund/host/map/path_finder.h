// The shortest way on foot between two cells.
#pragma once

#include <optional>
#include <vector>

#include "tesselund/host/map/map.h"
#include "tesselund/host/map/node_traits.h"
#include "tesselund/platform/world.h"

namespace tesselund::host {

// A walker needs one free cell on solid ground. It steps along x or z, and each step may jump up or
// drop down within the limits. An end that hangs in the air counts from the ground beneath it.
std::optional<std::vector<Cell>> find_path(const Map& map, const TraitTable& traits, Cell from,
                                           Cell to, PathLimits limits);

}  // namespace tesselund::host
