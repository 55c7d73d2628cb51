// A cube of 80 nodes to the edge while it is being generated.
#pragma once

#include <vector>

#include "tesselund/host/mapgen/landscape.h"
#include "tesselund/platform/world.h"

namespace tesselund::host {

inline constexpr int CHUNK_BLOCKS = 5, CHUNK_SIZE = CHUNK_BLOCKS * BLOCK_SIZE;
// The chunk around the origin begins here on every axis.
inline constexpr int CHUNK_ORIGIN = -2 * BLOCK_SIZE;

// The first coordinate of the stretch of that length which holds the coordinate.
constexpr int stretch_start(int coordinate, int length) {
    return floor_to_int(double(coordinate - CHUNK_ORIGIN) / length) * length + CHUNK_ORIGIN;
}

constexpr Area chunk_holding(Cell cell) {
    const Cell min = {stretch_start(cell.x, CHUNK_SIZE), stretch_start(cell.y, CHUNK_SIZE),
                      stretch_start(cell.z, CHUNK_SIZE)};
    return {min, min + scaled({1, 1, 1}, CHUNK_SIZE - 1)};
}

struct Chunk {
    // The chunk that holds the cell, all air, with the columns `margin` around it and `depth`
    // layers below it.
    Chunk(Cell cell, const Landscape& landscape, int margin, int depth, std::uint64_t world_seed);

    const Column& column(int x, int z) const { return columns[column_area.index({x, 0, z})]; }
    ContentId& id(Cell cell) { return voxels.ids[voxels.area.index(cell)]; }
    // Visits the columns of the chunk itself, as (x, z, column).
    template <class Visit>
    void for_each_column(Visit&& visit) const {
        for (int z = area.min.z; z <= area.max.z; ++z)
            for (int x = area.min.x; x <= area.max.x; ++x) visit(x, z, column(x, z));
    }

    Area area;
    std::uint64_t seed;
    // Deeper than the chunk, so that its lowest cells know what they lie on, and a plant that grows
    // up into it knows where it stands. Below the chunk it holds the ground and plants alone.
    VoxelBuffer voxels;
    Area column_area;
    std::vector<Column> columns;
    // The range of the columns' heights.
    int lowest = MAP_LIMIT, highest = -MAP_LIMIT;
};

}  // namespace tesselund::host
