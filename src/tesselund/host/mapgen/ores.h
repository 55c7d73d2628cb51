// Lays the registered ores into a chunk, in their order.
#pragma once

#include <optional>
#include <vector>

#include "tesselund/host/mapgen/chunk.h"
#include "tesselund/platform/items.h"

namespace tesselund::host {

class Ores {
public:
    // An ore whose node is not registered is left out.
    Ores(Items& items, const std::vector<OreDefinition>& definitions, std::uint64_t world_seed);

    void place(Chunk& chunk) const;

private:
    struct Ore {
        OreDefinition definition;
        ContentId id;
        NodeSet wherein;
        std::optional<Noise> noise;
    };

    static void place_band(Chunk& chunk, const Ore& ore, int y_min, int y_max, Random& random);
    static void place_cluster(Chunk& chunk, const Ore& ore, Area cube, Random& random);

    std::vector<Ore> ores_;
};

}  // namespace tesselund::host
