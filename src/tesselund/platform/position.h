// Places in the world: whole cells, real positions, and the boxes that each of them spans.
#pragma once

#include <cmath>
#include <compare>
#include <cstddef>
#include <optional>
#include <string>
#include <string_view>
#include <utility>

namespace tesselund {

// No cell lies further than this from the origin along any axis, and no object or player lies
// outside those cells.
inline constexpr int MAP_LIMIT = 31000;
// The map loads, turns active and is stored in cubic blocks of this edge.
inline constexpr int BLOCK_SIZE = 16;

struct Position {
    double x = 0, y = 0, z = 0;

    constexpr Position above(double height = 1) const { return {x, y + height, z}; }
    constexpr Position below(double depth = 1) const { return {x, y - depth, z}; }
    constexpr bool operator==(const Position&) const = default;
};

// A direction, velocity or acceleration.
using Vector = Position;

// A node fills the unit cube centred on its cell. Every cell is a position; the way back is
// `nearest_cell`.
struct Cell {
    int x = 0, y = 0, z = 0;

    constexpr Cell above(int height = 1) const { return {x, y + height, z}; }
    constexpr Cell below(int depth = 1) const { return {x, y - depth, z}; }
    constexpr operator Position() const { return {double(x), double(y), double(z)}; }
    constexpr auto operator<=>(const Cell&) const = default;
};

inline constexpr Cell SIDES[] = {{1, 0, 0}, {-1, 0, 0}, {0, 0, 1}, {0, 0, -1}};
inline constexpr Cell FACES[] = {{0, 1, 0},  {0, -1, 0}, {1, 0, 0},
                                 {-1, 0, 0}, {0, 0, 1},  {0, 0, -1}};

constexpr Cell operator+(Cell a, Cell b) {
    return {a.x + b.x, a.y + b.y, a.z + b.z};
}
constexpr Cell operator-(Cell a, Cell b) {
    return {a.x - b.x, a.y - b.y, a.z - b.z};
}
constexpr Cell scaled(Cell a, int factor) {
    return {a.x * factor, a.y * factor, a.z * factor};
}
constexpr Position operator+(Position a, Position b) {
    return {a.x + b.x, a.y + b.y, a.z + b.z};
}
constexpr Position operator-(Position a, Position b) {
    return {a.x - b.x, a.y - b.y, a.z - b.z};
}
constexpr Position operator*(Position a, double f) {
    return {a.x * f, a.y * f, a.z * f};
}
constexpr Position operator/(Position a, double f) {
    return {a.x / f, a.y / f, a.z / f};
}

constexpr double length_squared(Vector v) {
    return v.x * v.x + v.y * v.y + v.z * v.z;
}
inline double length(Vector v) {
    return std::sqrt(length_squared(v));
}
inline double distance(Position a, Position b) {
    return length(a - b);
}
// The vector of length 1 in the same direction; the zero vector stays as it is.
Vector normalize(Vector v);
bool is_finite(Vector v);
// False for a position that lies in no cell of the map, or is no number.
constexpr bool is_in_map(Position p) {
    const auto inside = [](double v) { return v >= -MAP_LIMIT - 0.5 && v < MAP_LIMIT + 0.5; };
    return inside(p.x) && inside(p.y) && inside(p.z);
}

// The largest whole number not above the value. What no int holds, and NaN, comes out far outside
// the map and its every count, yet safe to calculate with.
constexpr int floor_to_int(double value) {
    constexpr int far = 1 << 28;
    if (!(value > -far)) return -far;
    if (value > far) return far;
    const int whole = int(value);
    return whole - (value < whole);
}

// The cell that holds the position; halves go upwards.
constexpr Cell nearest_cell(Position p) {
    return {floor_to_int(p.x + 0.5), floor_to_int(p.y + 0.5), floor_to_int(p.z + 0.5)};
}

// A box of cells, both corners included. It also indexes a flat array of its cells: x runs
// fastest, then y, then z.
struct Area {
    Cell min, max;

    static Area between(Cell a, Cell b);
    static constexpr Area around(Cell centre, int radius) {
        return {centre - Cell{radius, radius, radius}, centre + Cell{radius, radius, radius}};
    }

    constexpr Cell extent() const { return max - min + Cell{1, 1, 1}; }
    constexpr bool is_empty() const { return max.x < min.x || max.y < min.y || max.z < min.z; }
    // A real number, because the volume of a box from outside input fits no integer.
    constexpr double volume() const {
        return is_empty() ? 0 : double(extent().x) * extent().y * extent().z;
    }
    constexpr bool contains(Cell c) const {
        return c.x >= min.x && c.x <= max.x && c.y >= min.y && c.y <= max.y && c.z >= min.z &&
               c.z <= max.z;
    }
    constexpr Area overlap(Area other) const {
        const auto low = [](int a, int b) { return a < b ? a : b; };
        const auto high = [](int a, int b) { return a > b ? a : b; };
        return {{high(min.x, other.min.x), high(min.y, other.min.y), high(min.z, other.min.z)},
                {low(max.x, other.max.x), low(max.y, other.max.y), low(max.z, other.max.z)}};
    }
    constexpr std::size_t index(Cell c) const {
        return (std::size_t(c.z - min.z) * extent().y + (c.y - min.y)) * extent().x + (c.x - min.x);
    }
    // Visits every cell in index order.
    template <class Visit>
    constexpr void for_each(Visit&& visit) const {
        for (int z = min.z; z <= max.z; ++z)
            for (int y = min.y; y <= max.y; ++y)
                for (int x = min.x; x <= max.x; ++x) visit(Cell{x, y, z});
    }
    constexpr bool operator==(const Area&) const = default;
};

// Every cell of the map.
inline constexpr Area MAP_AREA = Area::around({}, MAP_LIMIT);

// A box of real coordinates, around a node's centre or an object's position.
struct Box {
    double x1 = 0, y1 = 0, z1 = 0, x2 = 0, y2 = 0, z2 = 0;

    static constexpr Box cube(double reach) {
        return {-reach, -reach, -reach, reach, reach, reach};
    }
    constexpr Box scaled(double f) const {
        return {x1 * f, y1 * f, z1 * f, x2 * f, y2 * f, z2 * f};
    }
    constexpr Box moved(Vector v) const {
        return {x1 + v.x, y1 + v.y, z1 + v.z, x2 + v.x, y2 + v.y, z2 + v.z};
    }
    constexpr bool operator==(const Box&) const = default;
};

// "(1,2.5,3)". With `decimals`, each coordinate is first rounded to that many places.
std::string pos_to_string(Position pos, std::optional<int> decimals = {});
// Reads three finite numbers, parted by commas or spaces, with or without the parentheses.
std::optional<Position> string_to_pos(std::string_view text);
// Reads "(x1,y1,z1) (x2,y2,z2)" into the two corners as they were written.
std::optional<std::pair<Position, Position>> string_to_area(std::string_view text);

}  // namespace tesselund
