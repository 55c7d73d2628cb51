/*
 * Tests whether a box touches protected ground by sampling a grid of cells instead of asking about
 * them all. lattice works out the coordinates for each axis, and intersects_protection tries their
 * combinations until one is protected. An empty box is logged and counts as protected.
 */
#include <algorithm>
#include <cmath>

#include "tesselund/games5/default/mods/default/default.h"

namespace tesselund::default_ {
namespace {

// Evenly spread from `low` to `high`, both included.
std::vector<int> lattice(int low, int high, int interval) {
    // With a span of zero the step below would be 0 / 0.
    if (low == high) return {low};
    // Without it, rounding could carry the last point past the end.
    constexpr double slack = 0.0001;
    const double span = high - low;
    // Rounding the number of steps up keeps neighbouring points at most `interval` apart. From 0
    // to 10 at interval 4 there are ceil(2.5) = 3 steps of about 3.33, which gives 0, 3, 7 and 10.
    const double step = span / std::ceil(span / std::max(interval, 1)) - slack;
    std::vector<int> points;
    for (double at = low; at <= high; at += step) points.push_back(floor_to_int(at + 0.5));
    return points;
}

}  // namespace

bool intersects_protection(Core& core, Area box, std::string_view player_name, int interval) {
    if (box.is_empty()) {
        core.log.error("maxp < minp in 'default.intersects_protection()'");
        return true;
    }
    const std::vector<int> xs = lattice(box.min.x, box.max.x, interval);
    const std::vector<int> ys = lattice(box.min.y, box.max.y, interval);
    for (const int z : lattice(box.min.z, box.max.z, interval)) {
        for (const int y : ys) {
            for (const int x : xs) {
                if (core.is_protected(Cell{x, y, z}, player_name)) return true;
            }
        }
    }
    return false;
}

}  // namespace tesselund::default_
