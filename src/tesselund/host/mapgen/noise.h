// Smooth chance: a value that depends on a place and a seed alone, and changes little nearby.
#pragma once

#include <cstdint>

#include "tesselund/platform/mapgen.h"
#include "tesselund/platform/random.h"

namespace tesselund::host {

constexpr std::uint64_t seed_at(std::uint64_t seed, Cell cell) {
    return scramble(seed + std::uint64_t(cell.x) * 0x9e3779b97f4a7c15 +
                    std::uint64_t(cell.y) * 0xc2b2ae3d27d4eb4f +
                    std::uint64_t(cell.z) * 0x165667b19e3779f9);
}

// Each octave lies between -1 and 1, has half the spread of the one before and counts `persist`
// times as much. Their sum is scaled and offset.
class Noise {
public:
    Noise(const NoiseParams& params, std::uint64_t world_seed)
        : params_(params), seed_(scramble(world_seed) + std::uint64_t(params.seed)) {}

    double at(double x, double z) const;
    double at(Position pos) const;

private:
    NoiseParams params_;
    std::uint64_t seed_;
};

}  // namespace tesselund::host
