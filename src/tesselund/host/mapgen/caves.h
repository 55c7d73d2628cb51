// Winding tunnels, which run where two noises are both near 0.
#pragma once

#include "tesselund/host/mapgen/chunk.h"
#include "tesselund/platform/items.h"

namespace tesselund::host {

// Only nodes that are `is_ground_content` are carved.
void carve_caves(Chunk& chunk, const Items& items, std::uint64_t world_seed);

}  // namespace tesselund::host
