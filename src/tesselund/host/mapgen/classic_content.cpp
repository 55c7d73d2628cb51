/*
 * Builds biomes and decorations from two constant tables. Each land yields two biomes, one from
 * the water level up and one for the shore below it, and each tree yields a decoration with a
 * drawn schematic. The tables are tied by name: a tree's `land` must match the name of a land, as
 * decorations are matched to biomes by name.
 */
#include "tesselund/host/mapgen/classic_content.h"

#include "tesselund/host/mapgen/landscape.h"

namespace tesselund::host {
namespace {

// The nodes are the words after "mapgen_".
struct Land {
    std::string_view name;
    double heat, humidity;
    std::string_view top, filler, stone, dust, water_top, shore;
};

constexpr Land LANDS[] = {
    {"glacier", 0, 30, "snowblock", "dirt", "stone", "", "ice", "gravel"},
    {"taiga", 10, 55, "dirt_with_snow", "dirt", "stone", "snow", "", "sand"},
    {"meadow", 50, 50, "dirt_with_grass", "dirt", "stone", "", "", "sand"},
    {"desert", 95, 25, "desert_sand", "desert_sand", "desert_stone", "", "", "sand"},
    {"jungle", 90, 80, "dirt_with_grass", "dirt", "stone", "", "", "sand"},
};

// The crown's digits must not exceed 3, the half width of the area that `draw` fills.
struct Tree {
    std::string_view land, trunk, leaves, fruit;
    int trunk_height;
    // The crown's reach in each of its layers, from the bottom up. The last lies above the trunk.
    std::string_view crown;
    double density;
};

constexpr Tree TREES[] = {
    {"meadow", "tree", "leaves", "", 4, "221", 0.012},
    {"meadow", "tree", "leaves", "apple", 5, "2221", 0.004},
    {"jungle", "jungletree", "jungleleaves", "", 10, "2332", 0.03},
    {"taiga", "pine_tree", "pine_needles", "", 9, "2121110", 0.02},
};

// An empty word stays empty, as the bare prefix would name no node.
std::string alias(std::string_view word) {
    return word.empty() ? "" : concat("mapgen_", word);
}

// Layer y = 0 lies in the ground cell, the trunk fills 1 to `trunk_height`, and one layer more
// lies above it.
Schematic draw(const Tree& tree) {
    constexpr int reach = 3, ragged = 160;
    const Area area = {{-reach, 0, -reach}, {reach, tree.trunk_height + 1, reach}};
    Schematic schematic = {area.extent()};
    area.for_each([&](Cell at) {
        // Counts the crown's layers so that the last one ends at the top. A trunk of 4 with crown
        // "221" makes 6 layers, so the crown takes y = 3 and 4 with reach 2, and y = 5 with reach
        // 1.
        const int layer = at.y - (area.extent().y - int(tree.crown.size()));
        // Below the crown the reach is -1, which no distance fits.
        const int crown = layer >= 0 ? tree.crown[layer] - '0' : -1,
                  near = std::min(std::abs(at.x), std::abs(at.z)),
                  far = std::max(std::abs(at.x), std::abs(at.z));
        SchematicCell cell = {.prob = 0};
        if (far == 0 && at.y >= 1 && at.y <= tree.trunk_height) {
            // Fruit takes the four cells diagonal to the trunk in the lowest crown layer. It must
            // be tested before the leaves, whose reach covers these cells too.
            cell = {.name = alias(tree.trunk), .force_place = true};
        } else if (!tree.fruit.empty() && layer == 0 && near == 1 && far == 1) {
            cell = {.name = alias(tree.fruit), .prob = ragged};
        } else if (far <= crown) {
            // `near` equals the reach only at the four corners of a layer, which makes them
            // ragged. A reach of 0 is exempt, since its single cell is the tip of the tree.
            cell = {.name = alias(tree.leaves),
                    .prob = near == crown && crown > 0 ? ragged : SchematicCell::ALWAYS};
        }
        // Cells left empty are stored too, since a cell's place in the list stands for its
        // position.
        schematic.data.push_back(std::move(cell));
    });
    return schematic;
}

}  // namespace

std::vector<BiomeDefinition> classic_biomes() {
    std::vector<BiomeDefinition> biomes;
    for (const Land& land : LANDS) {
        BiomeDefinition biome = {.name = std::string(land.name),
                                 .node_dust = alias(land.dust),
                                 .node_top = alias(land.top),
                                 .depth_top = 1,
                                 .node_filler = alias(land.filler),
                                 .depth_filler = 3,
                                 .node_stone = alias(land.stone),
                                 .node_water_top = alias(land.water_top),
                                 .depth_water_top = 1,
                                 .y_min = WATER_LEVEL,
                                 .heat_point = land.heat,
                                 .humidity_point = land.humidity};
        // The list keeps a copy, so the same object can now be changed into the shore.
        biomes.push_back(biome);
        biome.name += " shore";
        biome.node_top = biome.node_filler = alias(land.shore);
        biome.node_stone.clear();
        // The two bands meet without overlap. Over a shore column, the water cell at WATER_LEVEL
        // thus belongs to the upper biome, which supplies the glacier's ice.
        biome.y_min = -MAP_LIMIT;
        biome.y_max = WATER_LEVEL - 1;
        biomes.push_back(biome);
    }
    return biomes;
}

std::vector<DecorationDefinition> classic_trees() {
    const Texts soils = {"mapgen_dirt_with_grass", "mapgen_dirt_with_snow"};
    std::vector<DecorationDefinition> trees;
    for (const Tree& tree : TREES) {
        // All trees share one seed and spread, so their woods and clearings fall in the same
        // places. As the scale is 1.5 times the offset, the density drops below 0, and no tree
        // grows, where the raw noise is under -2/3.
        trees.push_back({.deco_type = DecorationType::schematic,
                         .place_on = soils,
                         .noise_params = NoiseParams{.offset = tree.density,
                                                     .scale = tree.density * 1.5,
                                                     .spread = {125, 125, 125},
                                                     .seed = 9301},
                         .biomes = {std::string(tree.land)},
                         .y_min = WATER_LEVEL + 1,
                         .schematic = draw(tree),
                         .flags = "place_center_x, place_center_z"});
    }
    // Has no noise, so the grass is spread evenly at 0.08 for each cell.
    trees.push_back({.place_on = soils,
                     .fill_ratio = 0.08,
                     .biomes = {"jungle"},
                     .decoration = "mapgen_junglegrass"});
    return trees;
}

}  // namespace tesselund::host
