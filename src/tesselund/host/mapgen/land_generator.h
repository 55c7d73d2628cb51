// The generators "biomes", "v6" and "indev": one landscape, dressed in three ways.
#pragma once

#include "tesselund/host/mapgen/decorations.h"
#include "tesselund/host/mapgen/dungeons.h"
#include "tesselund/host/mapgen/generator.h"
#include "tesselund/host/mapgen/ores.h"
#include "tesselund/host/mapgen/strata.h"

namespace tesselund::host {

class LandGenerator : public Generator {
public:
    LandGenerator(Core& core, const WorldConfig& config);

    Generated generate(Cell block) const override;
    Area made_with(Area blocks) const override;
    // On dry land, among trees if there are any to be found.
    Position find_spawn() const override;
    Climate climate_at(Cell cell, double game_seconds) const override;

private:
    // Gives its dungeon, if it gets one.
    std::optional<Dungeon> fill(Chunk& chunk) const;
    void lay_ground(Chunk& chunk) const;
    void lay_dust(Chunk& chunk) const;
    std::optional<Cell> find_land(double least_tree_density) const;

    const Items& items_;
    std::uint64_t seed_;
    Landscape landscape_;
    Biomes biomes_;
    Strata strata_;
    Ores ores_;
    Dungeons dungeons_;
    Decorations decorations_;
    Noise weather_;
};

}  // namespace tesselund::host
