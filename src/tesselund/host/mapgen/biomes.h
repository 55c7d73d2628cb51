// Which biome a cell lies in, and what its ground is made of there.
#pragma once

#include <vector>

#include "tesselund/host/mapgen/landscape.h"
#include "tesselund/platform/items.h"

namespace tesselund::host {

// The node of that name or alias, or the other one where it is not registered.
ContentId node_or(Items& items, std::string_view name, ContentId otherwise);

struct Biome {
    std::string name;
    int y_min, y_max;
    double heat, humidity;
    ContentId dust, top, filler, stone, water, water_top, river_water, riverbed;
    int depth_top, depth_filler, depth_water_top, depth_riverbed;
};

class Biomes {
public:
    Biomes(Items& items, const std::vector<BiomeDefinition>& definitions);

    // Of those whose band holds the height, the nearest to the column's climate.
    const Biome& at(const Column& column, int y) const;
    // The highest y up to which `at` is sure to give the same biome.
    int band_top(int y) const;

    // Before caves, ores and plants. `surface` is the biome at the column's height, and `here` at
    // y.
    static ContentId ground_at(const Column& column, int y, const Biome& surface,
                               const Biome& here);
    ContentId ground_at(const Column& column, int y) const {
        return ground_at(column, y, at(column, column.height), at(column, y));
    }

private:
    std::vector<Biome> biomes_;
    // Bare stone, where no biome's band reaches.
    Biome none_;
};

}  // namespace tesselund::host
