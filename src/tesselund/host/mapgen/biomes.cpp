/*
 * Turns biome definitions into biomes with resolved node ids, picks one by height and climate, and
 * tells what a cell's ground is made of. Names are looked up once, in the constructor, so the
 * later queries compare numbers alone. `ground_at` works with two biomes: the one at the surface
 * decides top, filler and riverbed, and the one at the cell's own height decides stone and water.
 */
#include "tesselund/host/mapgen/biomes.h"

#include <limits>

namespace tesselund::host {
namespace {

// Fallbacks are chained: a top, filler or riverbed that isn't registered becomes the biome's
// stone, which itself falls back to "mapgen_stone" and then to air. A depth not given counts as 0,
// which leaves that layer out.
Biome resolve(Items& items, const BiomeDefinition& given) {
    const ContentId stone =
        node_or(items, given.node_stone, node_or(items, "mapgen_stone", CONTENT_AIR));
    const ContentId water = node_or(items, "mapgen_water_source", CONTENT_AIR);
    return {.name = given.name,
            .y_min = given.y_min,
            .y_max = given.y_max,
            .heat = given.heat_point,
            .humidity = given.humidity_point,
            .dust = node_or(items, given.node_dust, CONTENT_AIR),
            .top = node_or(items, given.node_top, stone),
            .filler = node_or(items, given.node_filler, stone),
            .stone = stone,
            .water = water,
            .water_top = node_or(items, given.node_water_top, water),
            .river_water = node_or(items, given.node_river_water,
                                   node_or(items, "mapgen_river_water_source", water)),
            .riverbed = node_or(items, given.node_riverbed, stone),
            .depth_top = given.depth_top.value_or(0),
            .depth_filler = given.depth_filler.value_or(0),
            .depth_water_top = given.depth_water_top.value_or(0),
            .depth_riverbed = given.depth_riverbed.value_or(0)};
}

}  // namespace

ContentId node_or(Items& items, std::string_view name, ContentId otherwise) {
    return items.find_node(name) ? items.content_id(name) : otherwise;
}

Biomes::Biomes(Items& items, const std::vector<BiomeDefinition>& definitions)
    : none_(resolve(items, {})) {
    for (const BiomeDefinition& definition : definitions)
        biomes_.push_back(resolve(items, definition));
}

// The reference points into `biomes_` or at `none_`, so it is valid only as long as this object
// lives.
const Biome& Biomes::at(const Column& column, int y) const {
    const Biome* nearest = &none_;
    double least = std::numeric_limits<double>::infinity();
    for (const Biome& biome : biomes_) {
        if (y < biome.y_min || y > biome.y_max) continue;
        const double squared =
            length_squared({biome.heat - column.heat, biome.humidity - column.humidity, 0});
        // On a tie the earlier definition stays, so the order of the definitions matters.
        if (squared >= least) continue;
        nearest = &biome;
        least = squared;
    }
    return *nearest;
}

// The choice can change only where a band begins or ends above y. With bands -100..0 and 1..200, y
// = -5 gives 0 and y = 5 gives 200. Above all bands the result is the largest int, so adding 1 to
// it would overflow.
int Biomes::band_top(int y) const {
    int top = std::numeric_limits<int>::max();
    for (const Biome& biome : biomes_) {
        if (biome.y_min > y) top = std::min(top, biome.y_min - 1);
        if (biome.y_max >= y) top = std::min(top, biome.y_max);
    }
    return top;
}

ContentId Biomes::ground_at(const Column& column, int y, const Biome& surface, const Biome& here) {
    // Depth 0 is the surface cell itself, and a negative depth lies above the ground.
    const int depth = column.height - y;
    if (depth < 0) {
        if (y > WATER_LEVEL) return CONTENT_AIR;
        if (column.is_river) return here.river_water;
        // With a `depth_water_top` of 1 only the cell at WATER_LEVEL gets `water_top`.
        return WATER_LEVEL - y < here.depth_water_top ? here.water_top : here.water;
    }
    // The riverbed replaces the upper layers and does not push them down. With depths of riverbed
    // 2, top 1 and filler 3, depths 0 and 1 are riverbed, 2 and 3 filler, and 4 is stone.
    if (column.is_river && depth < surface.depth_riverbed) return surface.riverbed;
    if (depth < surface.depth_top) return surface.top;
    return depth < surface.depth_top + surface.depth_filler ? surface.filler : here.stone;
}

}  // namespace tesselund::host
