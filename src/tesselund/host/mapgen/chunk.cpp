/*
 * Sets up a chunk before generation: voxels full of air, extended downwards only, and landscape
 * columns, extended sideways only.
 */
#include "tesselund/host/mapgen/chunk.h"

#include <algorithm>

namespace tesselund::host {

Chunk::Chunk(Cell cell, const Landscape& landscape, int margin, int depth,
             std::uint64_t world_seed) {
    area = chunk_holding(cell);
    seed = seed_at(world_seed, area.min);

    voxels.area = {area.min.below(depth), area.max};
    voxels.ids.resize(std::size_t(voxels.area.volume()), CONTENT_AIR);
    voxels.param2.resize(voxels.ids.size());

    column_area = {{area.min.x - margin, 0, area.min.z - margin},
                   {area.max.x + margin, 0, area.max.z + margin}};
    column_area.for_each([&](Cell at) {
        const Column& column = columns.emplace_back(landscape.column_at(at.x, at.z));
        // The columns in the margin count too, so the range may be wider than that of the chunk's
        // own columns.
        lowest = std::min(lowest, column.height);
        highest = std::max(highest, column.height);
    });
}

}  // namespace tesselund::host
