// The shape of the land and its climate, as functions of the place alone.
#pragma once

#include "tesselund/host/mapgen/noise.h"

namespace tesselund::host {

// The highest cell that the sea fills.
inline constexpr int WATER_LEVEL = 1;

struct Column {
    // Of the highest ground cell.
    int height = 0;
    // Caves reach no higher. Where that is the surface itself, one may open to the sky.
    int cave_roof = 0;
    bool is_river = false;
    // On the biomes' scale, from 0 to 100.
    double heat = 0, humidity = 0;

    bool may_be_open() const { return cave_roof >= height; }
};

class Landscape {
public:
    explicit Landscape(std::uint64_t seed);

    Column column_at(int x, int z) const;
    double heat_at(int x, int z) const;
    double humidity_at(int x, int z) const;

private:
    Noise continents_, hills_, hilliness_, bumps_, rivers_, cave_mouths_, heat_, humidity_;
};

}  // namespace tesselund::host
