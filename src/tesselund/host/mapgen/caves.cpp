/*
 * Hollows out a chunk's ground wherever two noises are near 0 together. Each noise is sampled on a
 * coarse lattice, and the cells between are interpolated from the eight corners of their cube.
 * `carve_caves` first drops the cubes that no tunnel can cross, then tests the others cell by
 * cell. It reads the nodes it replaces, so the ground must be in the chunk before.
 */
#include "tesselund/host/mapgen/caves.h"

#include <algorithm>
#include <array>

namespace tesselund::host {
namespace {

// The noises are taken at every fourth cell, and drawn straight in between.
constexpr int STRIDE = 4;
// Measured in the values of the noises, not in nodes.
constexpr double TUNNEL_RADIUS = 0.085;
// One noise is near 0 along a sheet, and two different sheets cross along a line, which makes a
// tunnel. With the same seed and spread for both, whole sheets would be carved.
constexpr NoiseParams FIRST = {.spread = {64, 40, 64}, .seed = 9101, .octaves = 2, .persist = 0.5};
constexpr NoiseParams SECOND = {.spread = {71, 33, 71}, .seed = 9102, .octaves = 2, .persist = 0.5};

// The noise at the eight corners of a cube of the lattice, x running fastest.
struct Corners {
    std::array<double, 8> values;

    // Interpolated values stay between the least and the greatest corner, so a cube that fails
    // here holds no cell near 0.
    bool may_be_near_zero() const {
        const auto [least, most] = std::ranges::minmax(values);
        return least < TUNNEL_RADIUS && most > -TUNNEL_RADIUS;
    }
    // Takes offsets from 0 to 3, as 4 is the next cube's corner. Between 0.2 and 0.6, way 1 gives
    // 0.2 + 0.4 * 1 / 4 = 0.3.
    double at(Cell offset) const {
        const auto mix = [](double low, double high, int way) {
            return low + (high - low) * way / STRIDE;
        };
        const auto edge = [&](int first) {
            return mix(values[first], values[first + 1], offset.x);
        };
        return mix(mix(edge(0), edge(2), offset.y), mix(edge(4), edge(6), offset.y), offset.z);
    }
};

// Holds one more point than cubes along each axis, for the far corners of the last cubes.
// `values_` is filled by `for_each` and read by `index`, so both must follow the same order.
class Lattice {
public:
    Lattice(const Noise& noise, Cell origin, Area cubes)
        : points_{cubes.min, cubes.max + Cell{1, 1, 1}} {
        points_.for_each(
            [&](Cell point) { values_.push_back(noise.at(origin + scaled(point, STRIDE))); });
    }

    Corners corners_of(Cell cube) const {
        Corners corners;
        // The bits of i pick the corner: 5 is binary 101, so x + 1, y + 0, z + 1.
        for (int i = 0; i < 8; ++i)
            corners.values[i] = values_[points_.index(cube + Cell{i & 1, i >> 1 & 1, i >> 2})];
        return corners;
    }

private:
    Area points_;
    std::vector<double> values_;
};

}  // namespace

void carve_caves(Chunk& chunk, const Items& items, std::uint64_t world_seed) {
    const Cell origin = chunk.area.min;
    constexpr int last = CHUNK_SIZE / STRIDE - 1;
    // The cubes begin one layer below the chunk and end at its highest column. If that is 30 above
    // the origin, 30 / 4 = 7 is the last layer, with cells 28 to 31.
    const Area cubes = {{0, -1, 0},
                        {last, std::clamp((chunk.highest - origin.y) / STRIDE, -1, last), last}};
    const Lattice first(Noise(FIRST, world_seed), origin, cubes),
        second(Noise(SECOND, world_seed), origin, cubes);
    cubes.for_each([&](Cell cube) {
        const Corners a = first.corners_of(cube), b = second.corners_of(cube);
        if (!a.may_be_near_zero() || !b.may_be_near_zero()) return;
        Area{{}, scaled({1, 1, 1}, STRIDE - 1)}.for_each([&](Cell offset) {
            const Cell cell = origin + scaled(cube, STRIDE) + offset;
            if (cell.y > chunk.column(cell.x, cell.z).cave_roof) return;
            if (length_squared({a.at(offset), b.at(offset), 0}) >= TUNNEL_RADIUS * TUNNEL_RADIUS)
                return;
            if (items.content(chunk.voxels.get(cell)).node_or_default->is_ground_content)
                chunk.voxels.set(cell, CONTENT_AIR);
        });
    });
}

}  // namespace tesselund::host
