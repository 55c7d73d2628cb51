/*
 * Checks the ores, biomes, decorations and layer list that the module hands to the map generator.
 * The registries are read as data and no land is inspected. One test compares the amounts under
 * three generators, two look for gaps and for names that lead nowhere, and the last reads the
 * "mg_params" setting, which has to be chosen before the game starts.
 */
#include "tesselund/games5/default/mods/default/mapgen.h"

#include "tesselund/platform/files.h"
#include "tests/games5/default/mods/default/base_game.h"

namespace tesselund::testing {
namespace {

using MapContent = BaseGame;

TEST_F(MapContent, SuitsTheGenerator) {
    for (const std::string generator : {"v6", "indev", "biomes"}) {
        SCOPED_TRACE(generator);
        // Each generator gets a game of its own, apart from the fixture's, because the content is
        // chosen while the modules load.
        Game game;
        // This module comes first in the list, so the base module finds a biome and a decoration
        // already registered when it loads.
        const auto earlier = [](Core& core) {
            core.mapgen.register_biome({.name = "moor"});
            core.mapgen.register_decoration({.decoration = "air"});
        };
        game.start({{.name = "a_first", .load = earlier}, default_::module()},
                   {{"mg_name", generator}});
        const MapgenContent& content = game.core().mapgen;
        EXPECT_THAT(content.registered_ores(), SizeIs(32));
        EXPECT_THAT(content.registered_biomes(), SizeIs(generator == "biomes" ? 28 : 1));
        EXPECT_THAT(content.registered_decorations(), SizeIs(generator == "biomes" ? 25 : 8));
    }
}

TEST_F(MapContent, EveryClimateCoversEveryHeightAboveTheUndergroundOnce) {
    begin();
    // Biomes are grouped by heat and humidity. The inner map goes from y_min to y_max and is
    // sorted, so the bands can be walked from the bottom up.
    std::map<std::pair<double, double>, std::map<int, int>> climates;
    for (const BiomeDefinition& biome : core().mapgen.registered_biomes()) {
        if (biome.name == "underground") continue;
        // The insertion fails if two biomes of one climate start at the same height.
        EXPECT_TRUE((climates[{biome.heat_point, biome.humidity_point}]
                         .emplace(biome.y_min, biome.y_max)
                         .second));
    }
    EXPECT_THAT(climates, SizeIs(10));
    for (const auto& [climate, bands] : climates) {
        // The walk starts at the top of the biome registered last, so the underground has to stay
        // last in the list.
        int covered = core().mapgen.registered_biomes().back().y_max;
        // A band must begin right above the one before. With covered at 10, a band from 11 to 30
        // passes and sets covered to 30; one from 12 leaves a gap and one from 10 overlaps.
        for (const auto& [y_min, y_max] : bands)
            EXPECT_EQ(y_min, std::exchange(covered, y_max) + 1);
        EXPECT_EQ(covered, MAP_LIMIT);
    }
}

// The host passes over a name that it does not know, so a slip would go unnoticed.
TEST_F(MapContent, NamesOnlyNodesAndBiomesThatExist) {
    begin();
    const MapgenContent& content = core().mapgen;
    Texts nodes, biomes;
    for (const OreDefinition& ore : content.registered_ores()) {
        nodes.push_back(ore.ore);
        nodes.insert(nodes.end(), ore.wherein.begin(), ore.wherein.end());
    }
    for (const BiomeDefinition& biome : content.registered_biomes()) {
        // The list of biome names must be complete before the decorations are compared with it.
        biomes.push_back(biome.name);
        nodes.insert(nodes.end(), {biome.node_top, biome.node_filler, biome.node_stone,
                                   biome.node_dust, biome.node_riverbed});
    }
    for (const DecorationDefinition& decoration : content.registered_decorations()) {
        EXPECT_THAT(decoration.biomes, ::testing::IsSubsetOf(biomes));
        nodes.push_back(decoration.decoration);
        nodes.insert(nodes.end(), decoration.place_on.begin(), decoration.place_on.end());
        Schematic schematic;
        // A schematic is given as a file path or in place. With neither, it stays empty and adds
        // no names. A file that cannot be read makes value() throw.
        if (const auto* path = std::get_if<std::string>(&decoration.schematic)) {
            schematic = read_schematic(read_file(*path).value(), *path);
        } else if (const auto* given = std::get_if<Schematic>(&decoration.schematic)) {
            schematic = *given;
        }
        // The cells lie in one flat list, so a size of 3 by 4 by 3 needs exactly 36 of them.
        EXPECT_THAT(schematic.data, SizeIs(schematic.size.x * schematic.size.y * schematic.size.z));
        for (const SchematicCell& cell : schematic.data) nodes.push_back(cell.name);
    }
    for (const std::string& name : nodes) {
        // An empty name is a field that was left out, and the flowers: nodes belong to a module
        // that is not loaded here.
        EXPECT_TRUE(name.empty() || name.starts_with("flowers:") || core().items.find_node(name))
            << name;
    }
}

TEST_F(MapContent, TheLayerListIsOfferedOnlyInPlaceOfAnEmptySetting) {
    begin();
    // The setting holds JSON as text, so it is parsed before its layers can be counted.
    const Value offered = core().json.parse_json(core().settings.get("mg_params").value()).value();
    ASSERT_THAT(offered["layers"].items(), SizeIs(20));
    EXPECT_EQ(offered["layers"].items()[1],
              Value::record({{"name", "default:stone_with_coal"}, {"y_max", -1000}}));
    stop();

    // The text is not even valid JSON, yet it stays: whatever the setting already holds is neither
    // checked nor replaced.
    begin({{"mg_params", "no JSON"}});
    EXPECT_EQ(core().settings.get("mg_params"), "no JSON");
}

}  // namespace
}  // namespace tesselund::testing
