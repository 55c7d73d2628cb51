/*
 * Replaces the map generator's biomes with the set in the table here. Rows that share a heat and
 * humidity point form one climate, which is split by height into land, sea and sometimes a strip
 * between them. register_biomes() clears what was registered, passes each row through
 * definition_of(), and closes with one biome for all depths below the table. The table is
 * constant, so a biome is changed by editing its rows.
 */
#include "tesselund/games5/default/mods/default/mapgen.h"

namespace tesselund::default_ {
namespace {

// SEA_FLOOR is the lowest height of the table's biomes. The underground biome ends one node below
// it, at -113, so moving it moves both.
constexpr int TOP = MAP_LIMIT, SEA_FLOOR = -112;

// "" leaves a layer to the generator.
constexpr std::string_view NONE = "", DIRT = "default:dirt", GRASS = "default:dirt_with_grass",
                           DRY_GRASS = "default:dirt_with_dry_grass",
                           SNOWY_DIRT = "default:dirt_with_snow", SAND = "default:sand",
                           DESERT_SAND = "default:desert_sand", GRAVEL = "default:gravel",
                           SANDSTONE = "default:sandstone", DESERT_STONE = "default:desert_stone",
                           SNOW = "default:snow", SNOWBLOCK = "default:snowblock",
                           ICE = "default:ice";

// One row of the table. The fields are filled by position, so a new one belongs at the end with a
// default, or the rows must all be changed.
struct Biome {
    std::string_view name;
    double heat, humidity;
    // Both ends are included. The tundra climate runs from -112 to -4, from -3 to 1 and from 2 to
    // TOP, so a changed limit must be matched in the neighbouring row to avoid a gap or an
    // overlap.
    int y_min, y_max;
    std::string_view top, filler;
    int filler_depth;
    std::string_view riverbed;
    // Rows that stop after the riverbed get the generator's own stone and no dust.
    std::string_view stone = NONE, dust = NONE;
    // Turns the water's surface and the rivers to ice. Only "glacier" sets it; its ocean part
    // keeps liquid water.
    bool is_frozen = false;
};

// The biomes of one climate cover every height from the sea floor up, each exactly once.
// clang-format off
constexpr Biome BIOMES[] = {
    {"glacier",                    0, 50, -8,        TOP, SNOWBLOCK,   SNOWBLOCK,   3, GRAVEL,
     ICE, SNOWBLOCK, true},
    {"glacier_ocean",              0, 50, SEA_FLOOR, -9,  SAND,        SAND,        3, NONE,
     NONE, SNOWBLOCK},

    {"tundra",                    15, 35, 2,         TOP, SNOWY_DIRT,  DIRT,        1, GRAVEL},
    {"tundra_beach",              15, 35, -3,        1,   GRAVEL,      GRAVEL,      2, GRAVEL},
    {"tundra_ocean",              15, 35, SEA_FLOOR, -4,  SAND,        SAND,        3, GRAVEL},

    {"taiga",                     15, 65, 2,         TOP, SNOWY_DIRT,  DIRT,        3, SAND,
     NONE, SNOW},
    {"taiga_ocean",               15, 65, SEA_FLOOR, 1,   SAND,        SAND,        3, SAND},

    {"stone_grassland",           40, 35, 6,         TOP, GRASS,       DIRT,        1, SAND},
    {"stone_grassland_dunes",     40, 35, 5,         5,   SAND,        SAND,        2, SAND},
    {"stone_grassland_ocean",     40, 35, SEA_FLOOR, 4,   SAND,        SAND,        3, SAND},

    {"coniferous_forest",         40, 65, 6,         TOP, GRASS,       DIRT,        3, SAND},
    {"coniferous_forest_dunes",   40, 65, 5,         5,   SAND,        SAND,        3, SAND},
    {"coniferous_forest_ocean",   40, 65, SEA_FLOOR, 4,   SAND,        SAND,        3, SAND},

    {"sandstone_grassland",       60, 35, 6,         TOP, GRASS,       DIRT,        1, SAND,
     SANDSTONE},
    {"sandstone_grassland_dunes", 60, 35, 5,         5,   SAND,        SAND,        2, SAND,
     SANDSTONE},
    {"sandstone_grassland_ocean", 60, 35, SEA_FLOOR, 4,   SAND,        SAND,        3, SAND,
     SANDSTONE},

    {"deciduous_forest",          60, 65, 1,         TOP, GRASS,       DIRT,        3, SAND},
    {"deciduous_forest_swamp",    60, 65, -3,        0,   DIRT,        DIRT,        3, SAND},
    {"deciduous_forest_ocean",    60, 65, SEA_FLOOR, -4,  SAND,        SAND,        3, SAND},

    {"desert",                    85, 20, 5,         TOP, DESERT_SAND, DESERT_SAND, 1, SAND,
     DESERT_STONE},
    {"desert_ocean",              85, 20, SEA_FLOOR, 4,   SAND,        SAND,        3, SAND,
     DESERT_STONE},

    {"savanna",                   85, 50, 1,         TOP, DRY_GRASS,   DIRT,        1, SAND},
    {"savanna_swamp",             85, 50, -3,        0,   DIRT,        DIRT,        3, SAND},
    {"savanna_ocean",             85, 50, SEA_FLOOR, -4,  SAND,        SAND,        3, SAND},

    {"rainforest",                85, 80, 1,         TOP, GRASS,       DIRT,        3, SAND},
    {"rainforest_swamp",          85, 80, -3,        0,   DIRT,        DIRT,        3, SAND},
    {"rainforest_ocean",          85, 80, SEA_FLOOR, -4,  SAND,        SAND,        3, SAND},
};
// clang-format on

BiomeDefinition definition_of(const Biome& biome) {
    // The strings are copied from the views, and NONE arrives as an empty name. The top layer is
    // one node deep in every biome; only the filler's depth varies by row.
    BiomeDefinition definition = {
        .name = std::string(biome.name),
        .node_dust = std::string(biome.dust),
        .node_top = std::string(biome.top),
        .depth_top = 1,
        .node_filler = std::string(biome.filler),
        .depth_filler = biome.filler_depth,
        .node_stone = std::string(biome.stone),
        .node_riverbed = std::string(biome.riverbed),
        .y_min = biome.y_min,
        .y_max = biome.y_max,
        .heat_point = biome.heat,
        .humidity_point = biome.humidity,
    };
    // A depth goes only with a riverbed node. "glacier_ocean" names none and keeps the default
    // depth.
    if (biome.riverbed != NONE) definition.depth_riverbed = 2;
    if (biome.is_frozen) {
        // One assignment serves both fields, so the frozen surface and the rivers are always of
        // the same node.
        definition.node_water_top = definition.node_river_water = ICE;
        definition.depth_water_top = 10;
    }
    return definition;
}

}  // namespace

void register_biomes(Core& core) {
    // Must come before the loop, since clearing later would remove the biomes registered here as
    // well.
    core.mapgen.clear_registered_biomes();
    for (const Biome& biome : BIOMES) core.mapgen.register_biome(definition_of(biome));
    // No row of the table reaches below SEA_FLOOR, so down there this biome has no rival from the
    // table, whatever the heat and humidity of the place. It names no nodes and so leaves the
    // layers to the generator.
    core.mapgen.register_biome({.name = "underground",
                                .y_min = -MAP_LIMIT,
                                .y_max = SEA_FLOOR - 1,
                                .heat_point = 50,
                                .humidity_point = 50});
}

}  // namespace tesselund::default_
