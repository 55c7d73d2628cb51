/*
 * Adds up noises into the height of each column, then cuts rivers into it and decides how near to
 * the surface caves may come. Heat and humidity come from noises of their own and do not depend on
 * the height. Each result follows from the seed, x and z alone, so neighbouring chunks meet
 * without a step.
 */
#include "tesselund/host/mapgen/landscape.h"

#include <algorithm>

namespace tesselund::host {
namespace {

constexpr NoiseParams flat_noise(double offset, double scale, double spread, int seed,
                                 int octaves) {
    return {offset, scale, {spread, spread, spread}, seed, octaves, 0.5};
}

// The bumps add at most 1.5 * (1 + 0.5) = 2.25, so the middle of a river stays under water:
// floor(-3 + 2.25) = -1.
constexpr double RIVER_BED = WATER_LEVEL - 4;
// In values of the river noise: the river runs where that is near 0.
constexpr double RIVER_WIDTH = 0.01, VALLEY_WIDTH = 0.2;
// Enough that no cave meets the sea, even under a steep shore.
constexpr int CAVE_COVER = 7;
constexpr double CAVE_MOUTH_THRESHOLD = 0.8;

// From 0 at `low` to 1 at `high`, flat at both ends.
double ease(double value, double low, double high) {
    // `low` must be less than `high`. A value of 0.2 between 0 and 0.8 is a quarter of the way and
    // gives 0.15625.
    const double way = std::clamp((value - low) / (high - low), 0.0, 1.0);
    return way * way * (3 - 2 * way);
}

}  // namespace

Landscape::Landscape(std::uint64_t seed)
    : continents_(flat_noise(8, 20, 500, 9001, 5), seed),
      hills_(flat_noise(12, 22, 110, 9002, 4), seed),
      hilliness_(flat_noise(0, 1, 400, 9003, 2), seed),
      bumps_(flat_noise(0, 1.5, 24, 9008, 2), seed),
      rivers_(flat_noise(0, 1, 600, 9004, 3), seed),
      cave_mouths_(flat_noise(0, 1, 24, 9005, 1), seed),
      heat_(flat_noise(50, 48, 700, 9006, 4), seed),
      humidity_(flat_noise(50, 42, 700, 9007, 4), seed) {}

Column Landscape::column_at(int x, int z) const {
    const double land = continents_.at(x, z) +
                        hills_.at(x, z) * std::lerp(0.15, 1.0, ease(hilliness_.at(x, z), 0, 0.8));
    const double valley =
        std::lerp(RIVER_BED, land, ease(std::abs(rivers_.at(x, z)), RIVER_WIDTH, VALLEY_WIDTH));
    // The lower of the two, or a river would raise a deep sea floor towards its own bed.
    const int height = floor_to_int(std::min(land, valley) + bumps_.at(x, z));
    const bool may_be_open =
        height > WATER_LEVEL + CAVE_COVER && cave_mouths_.at(x, z) > CAVE_MOUTH_THRESHOLD;
    // Without an opening the roof lies 7 below the surface, 13 under ground at 20. A river is only
    // what would be dry land without its valley.
    return {.height = height,
            .cave_roof = may_be_open ? height : height - CAVE_COVER,
            .is_river = height < WATER_LEVEL && valley < land && land >= WATER_LEVEL,
            .heat = heat_at(x, z),
            .humidity = humidity_at(x, z)};
}

double Landscape::heat_at(int x, int z) const {
    // Four octaves can reach 50 + 48 * 1.875 = 140, so the clamp is needed.
    return std::clamp(heat_.at(x, z), 0.0, 100.0);
}

double Landscape::humidity_at(int x, int z) const {
    return std::clamp(humidity_.at(x, z), 0.0, 100.0);
}

}  // namespace tesselund::host
