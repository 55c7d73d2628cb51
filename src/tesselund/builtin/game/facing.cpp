/*
 * Turns a direction into a facing number by the axis to which it leans most, and a number back
 * into a unit direction by a table. The constants for the first way must match the order of the
 * tables for the second, so a change to either needs the other checked.
 */
#include "tesselund/builtin/game/facing.h"

#include <algorithm>
#include <cmath>
#include <span>

namespace tesselund::builtin {
namespace {

constexpr Cell UP = {0, 1, 0}, DOWN = {0, -1, 0};
constexpr Cell EAST = {1, 0, 0}, WEST = {-1, 0, 0}, NORTH = {0, 0, 1}, SOUTH = {0, 0, -1};

// A row holds the four turns about one axis.
constexpr Cell FACEDIRS[] = {
    NORTH, EAST, SOUTH, WEST,  // The top points up,
    DOWN,  EAST, UP,    WEST,  // north,
    UP,    EAST, DOWN,  WEST,  // south,
    NORTH, DOWN, SOUTH, UP,    // east,
    NORTH, UP,   SOUTH, DOWN,  // west,
    NORTH, WEST, SOUTH, EAST,  // or down.
};
// The index is the wallmounted value, so UP at 0 matches ON_CEILING, and EAST at 2 matches the
// east of ON_WALL.
constexpr Cell WALLMOUNTED[] = {UP, DOWN, EAST, WEST, NORTH, SOUTH};

// What a direction gives, by the side to which it leans most.
struct BySide {
    int west, east, south, north;

    int choose(Vector direction) const {
        // A tie between x and z goes to z: (1, 0, 1) gives north.
        if (std::abs(direction.x) > std::abs(direction.z)) return direction.x < 0 ? west : east;
        return direction.z < 0 ? south : north;
    }
};

constexpr BySide UPRIGHT = {3, 1, 2, 0};
// Each of these four looks up as DOWN in FACEDIRS, and each of FROM_BELOW as UP. The side only
// chooses the row, so 13 lies in the row whose top points east.
constexpr BySide FROM_ABOVE = {19, 13, 10, 4};
constexpr BySide FROM_BELOW = {15, 17, 6, 8};
constexpr BySide ON_WALL = {3, 2, 5, 4};
constexpr int ON_CEILING = 0, ON_FLOOR = 1;

bool is_mainly_vertical(Vector direction) {
    return std::abs(direction.y) > std::max(std::abs(direction.x), std::abs(direction.z));
}

std::optional<Cell> look_up(std::span<const Cell> directions, int value) {
    if (value < 0 || value >= std::ssize(directions)) return std::nullopt;
    return directions[value];
}

}  // namespace

int dir_to_facedir(Vector direction, bool six_way) {
    if (!six_way || !is_mainly_vertical(direction)) return UPRIGHT.choose(direction);
    return (direction.y < 0 ? FROM_ABOVE : FROM_BELOW).choose(direction);
}

std::optional<Cell> facedir_to_dir(int facedir) {
    return look_up(FACEDIRS, facedir);
}

int dir_to_wallmounted(Vector direction) {
    if (!is_mainly_vertical(direction)) return ON_WALL.choose(direction);
    return direction.y < 0 ? ON_FLOOR : ON_CEILING;
}

std::optional<Cell> wallmounted_to_dir(int wallmounted) {
    return look_up(WALLMOUNTED, wallmounted);
}

}  // namespace tesselund::builtin
