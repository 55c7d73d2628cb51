/*
 * Hashes the corners of a lattice into values and blends them by the place between the corners.
 * Several such lattices, each twice as fine as the last, are summed with falling weight.
 */
#include "tesselund/host/mapgen/noise.h"

namespace tesselund::host {
namespace {

// A lattice point, and the eased way from it to the next.
struct Between {
    int low;
    double share;

    explicit Between(double coordinate) : low(floor_to_int(coordinate)) {
        // Measured from the floor, so -0.25 lies 0.75 of the way from -1 to 0. The easing is level
        // at both ends, which leaves no crease where two lattice cells meet.
        const double way = coordinate - low;
        share = way * way * (3 - 2 * way);
    }
    double mix(double at_low, double at_high) const { return at_low + (at_high - at_low) * share; }
};

double plane(std::uint64_t seed, const Between& x, int y, const Between& z) {
    const auto corner = [&](int dx, int dz) {
        // Read as signed and divided by 2^63, the hash falls between -1 and 1.
        return double(std::int64_t(seed_at(seed, {x.low + dx, y, z.low + dz}))) * 0x1p-63;
    };
    return z.mix(x.mix(corner(0, 0), corner(1, 0)), x.mix(corner(0, 1), corner(1, 1)));
}

template <class Octave>
double sum_octaves(const NoiseParams& params, std::uint64_t seed, Position pos, Octave octave) {
    // Keeps the octaves' lattices from lining up at the origin.
    constexpr Vector shift = {0.37, 0.61, 0.23};
    pos = {pos.x / params.spread.x, pos.y / params.spread.y, pos.z / params.spread.z};
    double sum = 0, weight = 1;
    for (int i = 0; i < params.octaves; ++i) {
        // Gives each octave a lattice of its own.
        seed = scramble(seed + 1);
        sum += weight * octave(seed, pos);
        weight *= params.persist;
        pos = pos * 2 + shift;
    }
    return params.offset + params.scale * sum;
}

}  // namespace

double Noise::at(double x, double z) const {
    // With more than one octave this differs from the other overload at y = 0, where the shift
    // moves y as well.
    return sum_octaves(params_, seed_, {x, 0, z}, [](std::uint64_t seed, Position p) {
        return plane(seed, Between(p.x), 0, Between(p.z));
    });
}

double Noise::at(Position pos) const {
    return sum_octaves(params_, seed_, pos, [](std::uint64_t seed, Position p) {
        const Between x(p.x), y(p.y), z(p.z);
        return y.mix(plane(seed, x, y.low, z), plane(seed, x, y.low + 1, z));
    });
}

}  // namespace tesselund::host
