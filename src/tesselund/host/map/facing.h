// How a facedir value turns a node. Its low two bits are quarter turns about the node's own
// vertical axis, and the rest says where that axis points: +y, +z, -z, +x, -x or -y.
#pragma once

#include "tesselund/platform/position.h"

namespace tesselund::host {

inline constexpr int FACEDIR_COUNT = 24;

// A quarter turn about the vertical axis takes +z to +x.
constexpr Vector quarter_turn(Vector v) {
    return {v.z, v.y, -v.x};
}

constexpr Vector turned_by_facedir(Vector v, int facedir) {
    for (int turn = 0; turn < facedir % 4; ++turn) v = quarter_turn(v);
    switch (facedir % FACEDIR_COUNT / 4) {
        case 1: return {v.x, -v.z, v.y};
        case 2: return {v.x, v.z, -v.y};
        case 3: return {v.y, -v.x, v.z};
        case 4: return {-v.y, v.x, v.z};
        case 5: return {-v.x, -v.y, v.z};
        default: return v;
    }
}

// The facedir of the node after quarter turns about the world's vertical axis.
constexpr int turned_facedir(int facedir, int turns) {
    constexpr Vector probe = {1, 2, 3};  // No two facedirs take it to the same place.
    const Vector wanted = turned_by_facedir(turned_by_facedir(probe, facedir), turns);
    int turned = 0;
    while (turned_by_facedir(probe, turned) != wanted) ++turned;
    return turned;
}

}  // namespace tesselund::host
