// The six faces of the map, for what happens at its edge.
#pragma once

#include "tesselund/platform/position.h"

namespace tesselund::testing {

struct MapFace {
    const char* name;
    // One step out of the map.
    Cell out;

    // The cell of the map in the middle of this face.
    constexpr Cell edge() const { return scaled(out, MAP_LIMIT); }
    // A cell as far from the edge as that, on the same line through the middle of the map.
    constexpr Cell inland(int depth) const { return scaled(out, MAP_LIMIT - depth); }
    // The slab of cells one step beyond the cell, as wide as the box of that reach around it.
    constexpr Area beyond(Cell cell, int reach) const {
        Area slab = Area::around(cell + out, reach);
        const auto flatten = [](int step, int at, int& low, int& high) {
            if (step != 0) low = high = at;
        };
        flatten(out.x, cell.x + out.x, slab.min.x, slab.max.x);
        flatten(out.y, cell.y + out.y, slab.min.y, slab.max.y);
        flatten(out.z, cell.z + out.z, slab.min.z, slab.max.z);
        return slab;
    }
};

inline constexpr MapFace MAP_FACES[] = {
    {"+x", {1, 0, 0}},  {"-x", {-1, 0, 0}}, {"+y", {0, 1, 0}},
    {"-y", {0, -1, 0}}, {"+z", {0, 0, 1}},  {"-z", {0, 0, -1}},
};

}  // namespace tesselund::testing
