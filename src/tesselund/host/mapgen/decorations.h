// Sets plants and trees on the surface.
//
// Where one stands follows from the seed and the landscape alone, never from what is in a chunk.
// So every chunk that a tree reaches into grows its own part of it, and the parts fit.
#pragma once

#include <optional>
#include <vector>

#include "tesselund/host/map/schematics.h"
#include "tesselund/host/mapgen/biomes.h"
#include "tesselund/host/mapgen/chunk.h"

namespace tesselund::host {

class Decorations {
public:
    // A schematic file that is missing or malformed raises an error.
    Decorations(Items& items, const std::vector<DecorationDefinition>& definitions,
                const Biomes& biomes, std::uint64_t world_seed);

    // How far beyond a chunk its columns must be known, and how deep below it its cells.
    int reach() const { return reach_; }
    int depth() const { return depth_; }
    void place(Chunk& chunk) const;
    // The schematics, which are mostly trees, for each column like this one.
    double tree_density(const Column& column, int x, int z) const;

private:
    struct Decoration {
        DecorationDefinition definition;
        NodeSet place_on, spawn_by;
        ContentId node;
        std::optional<Stamp> stamp;
        std::optional<Noise> noise;
        std::uint64_t seed;

        double density_at(double x, double z) const {
            return noise ? noise->at(x, z) : definition.fill_ratio.value_or(0);
        }
    };

    void place_in_division(Chunk& chunk, const Decoration& decoration, int x, int z,
                           int side) const;
    bool suits(const Decoration& decoration, const Column& column) const;
    bool has_company(const Chunk& chunk, const Decoration& decoration, Cell ground) const;
    static void grow(Chunk& chunk, const Decoration& decoration, Cell ground, Random random);

    const Biomes& biomes_;
    std::vector<Decoration> decorations_;
    int reach_ = 1, depth_ = 1, tallest_ = 0;
};

}  // namespace tesselund::host
