/*
 * Sets a few nodes by hand, runs the world's rules on a chosen cell and reads back what became of
 * it. The rules cool lava, grow cactus and papyrus, decay leaves, spread or kill grass and turn
 * cobble mossy. A test that names a rule wants only that one to act on the cell. Cases that share
 * a cell set it anew before each run.
 */
#include "tests/games5/default/mods/default/base_game.h"
#include "tests/support/map_faces.h"

namespace tesselund::testing {
namespace {

using WorldRules = BaseGame;

TEST_F(WorldRules, WaterHardensLavaEvenFromASpring) {
    begin();
    set(SPOT.above(), "default:water_source");
    set(SPOT, "default:lava_source", default_::SPRING_PARAM2);
    run_rules(SPOT, "Lava cooling");
    EXPECT_EQ(node_at(SPOT), "default:obsidian");
    EXPECT_THAT(sounds(), ElementsAre("default_cool_lava"));

    set(SPOT, "default:lava_flowing", 2);
    run_rules(SPOT, "Lava cooling");
    EXPECT_EQ(node_at(SPOT), "default:stone");
}

TEST_F(WorldRules, TheOpenSkyCoolsLavaButNotDeepDownOrFromASpringOrUnderARoof) {
    begin();
    // The cells are 20 apart, so the roof of 5 by 5 over the last one shades none of the others.
    // At height -100 lava still cools, at -101 it doesn't.
    const struct {
        Cell cell;
        int param2;
        bool has_roof, cools;
    } cases[] = {{{0, -100, 0}, 0, false, true},
                 {{20, -101, 0}, 0, false, false},
                 {{40, 0, 0}, default_::SPRING_PARAM2, false, false},
                 {{60, 0, 0}, 0, true, false}};
    for (const auto& [cell, param2, has_roof, cools] : cases) {
        if (has_roof) fill({cell + Cell{-2, 3, -2}, cell + Cell{2, 3, 2}}, "default:stone");
        set(cell, "default:lava_source", param2);
        run_rules(cell);
        EXPECT_EQ(node_at(cell), cools ? "default:obsidian" : "default:lava_source")
            << to_text(cell);
    }
}

TEST_F(WorldRules, CactusAndPapyrusGrowToFourWhereTheyThrive) {
    begin({{"weather", "true"}});
    // A row that ends at height 1 misses one condition: param2 is 4 where 3 still grows, heat is 2
    // instead of 3, the ground is wrong, or the papyrus has its water 4 cells away instead of 3.
    const struct {
        const char *plant, *ground;
        int param2, water_distance;
        const char* heat;
        int height;
    } cases[] = {
        {"default:cactus", "default:desert_sand", 3, 9, "3", 4},
        {"default:cactus", "default:desert_sand", 4, 9, "3", 1},
        {"default:cactus", "default:desert_sand", 0, 9, "2", 1},
        {"default:cactus", "default:dirt_dry", 0, 9, "3", 1},
        {"default:papyrus", "default:dirt", 0, 3, "3", 4},
        {"default:papyrus", "default:dirt", 0, 4, "3", 1},
        {"default:papyrus", "default:dirt", 0, 3, "2", 1},
    };
    for (const auto& row : cases) {
        // Clears 9 cells each way, which takes in water that the row before placed at distance 9.
        fill(Area::around(GROUND, 9), "air");
        core().settings.set("void_heat", row.heat);
        set(GROUND, row.ground);
        set(GROUND + Cell{row.water_distance, 0, 0}, "default:water_source");
        set(SPOT, row.plant, row.param2);
        // Three growths take one node to four, so six runs would expose a plant that doesn't stop
        // there. The count looks up to 8 cells above SPOT for the same reason.
        for (int run = 0; run < 6; ++run) run_rules(SPOT);
        EXPECT_EQ(count({SPOT, SPOT.above(8)}, row.plant), row.height) << "case " << &row - cases;
    }
}

TEST_F(WorldRules, AModuleMayReplaceWhatARuleDoes) {
    begin_with([](Core& core) {
        // Lava under the open sky would turn to obsidian, so glass shows that the rule goes
        // through this replaceable function.
        core.modules.get<default_::Default>().cool_lava = [&core](Cell cell, NodeRecord) {
            core.world.set_node(cell, "default:glass");
        };
    });
    set(SPOT, "default:lava_source");
    run_rules(SPOT);
    EXPECT_EQ(node_at(SPOT), "default:glass");
}

TEST_F(WorldRules, LeavesDecayBeyondThreeNodesFromATrunkAndLetGoOfWhatTheyHeld) {
    begin();
    set(SPOT, "default:tree");
    // Straight out from the trunk, 3 cells is near enough and 4 is not. The far leaf gets a rail
    // above and an apple below, and all three cells of that column must end as air.
    const Cell near = SPOT + Cell{3, 0, 0}, far = SPOT + Cell{4, 0, 0};
    set(near, "default:leaves");
    set(far, "default:leaves");
    set(far.above(), "default:rail");
    set(far.below(), "default:apple");
    for (const Cell cell : {near, far, far.below()}) run_rules(cell);

    EXPECT_EQ(node_at(near), "default:leaves");
    EXPECT_EQ(count({far.below(), far.above()}, "air"), 3);
    std::map<std::string, int> drops = dropped_items();
    // A decayed leaf may or may not drop a sapling, so it is taken out before the exact
    // comparison.
    drops.erase("default:sapling");
    EXPECT_THAT(drops, ElementsAre(Pair("default:apple", 1), Pair("default:rail", 1)));
}

TEST_F(WorldRules, LeavesAtTheEdgeOfTheLoadedWorldStay) {
    begin();
    Cell edge = SPOT;
    // Loads only around SPOT and then walks on until the next cell is unloaded. A trunk might
    // stand out there, so the leaf must not decay.
    load({edge, edge});
    while (!core().world.get_node(edge + SIDES[0]).is_ignore()) edge = edge + SIDES[0];
    set(edge, "default:leaves");
    // `run_rules` would load the blocks around.
    for (const AbmDefinition& rule : core().rules.registered_abms()) {
        if (rule.label == "Leaf decay") rule.action(edge, node(edge), {});
    }
    EXPECT_EQ(node_at(edge), "default:leaves");
}

// Beyond the map's edge lies no trunk and no shade.
TEST_F(WorldRules, AtTheEdgeOfTheMapLeavesDecayAndDirtGreens) {
    begin();
    for (const MapFace& face : MAP_FACES) {
        SCOPED_TRACE(face.name);
        // The neighbour is taken along another axis than the one the face points to, so it lies
        // inside the map as well.
        const Cell edge = face.edge(), beside = edge + (face.out.x != 0 ? SIDES[2] : SIDES[0]);
        set(edge, "default:leaves");
        run_rules(edge, "Leaf decay");
        EXPECT_EQ(node_at(edge), "air");

        set(edge, "default:dirt");
        set(beside, "default:dirt_with_grass");
        run_rules(edge, "Grass spread");
        EXPECT_EQ(node_at(edge), "default:dirt_with_grass");
    }
}

TEST_F(WorldRules, LitDirtTakesTheCoverOfANeighbourOrOfWhatStandsOnIt) {
    begin();
    // In the first row the neighbour's cover wins over the plant above, since grass_2 alone gives
    // dirt_with_grass in the second. In the last, stone above keeps the dirt bare even beside
    // grass.
    const struct {
        const char *beside, *above, *result;
    } cases[] = {
        {"default:dirt_with_dry_grass", "default:grass_2", "default:dirt_with_dry_grass"},
        {"air", "default:grass_2", "default:dirt_with_grass"},
        {"air", "default:dry_grass_2", "default:dirt_with_dry_grass"},
        {"air", "default:snow", "default:dirt_with_snow"},
        {"air", "air", "default:dirt"},
        {"default:dirt_with_grass", "default:stone", "default:dirt"},
    };
    for (const auto& [beside, above, result] : cases) {
        set(GROUND, "default:dirt");
        set(GROUND + SIDES[0], beside);
        set(SPOT, above);
        run_rules(GROUND, "Grass spread");
        EXPECT_EQ(node_at(GROUND), result) << beside << " " << above;
    }
}

TEST_F(WorldRules, GrassDiesUnderBlocksAndLiquidsUnlessThereIsWeather) {
    // Defined ahead of begin, but it touches the world only when called.
    const auto survives = [&](const char* cover) {
        set(GROUND, "default:dirt_with_grass");
        set(SPOT, cover);
        run_rules(GROUND);
        return node_at(GROUND) == "default:dirt_with_grass";
    };
    begin();
    EXPECT_FALSE(survives("default:stone"));
    EXPECT_FALSE(survives("default:water_source"));
    EXPECT_TRUE(survives("default:glass"));
    EXPECT_TRUE(survives("default:leaves"));
    stop();
    begin({{"weather", "true"}});
    EXPECT_TRUE(survives("default:stone"));
}

TEST_F(WorldRules, CobbleNearWaterGrowsMossAndKeepsItsFacing) {
    begin_with([](Core& core) {
        // The leading colon isn't part of the name; the node is set below as stairs:stair_cobble.
        core.items.register_node(":stairs:stair_cobble", {});
        core.items.register_node(":stairs:stair_mossycobble", {});
    });
    set(GROUND, "default:water_source");
    set(GROUND.above(1), "stairs:stair_cobble", 21);
    fill({GROUND.above(2), GROUND.above(3)}, "default:cobble");
    // Cobble 2 cells above the water turns mossy and 3 cells above it stays. The stair's facing of
    // 21 must survive the change of node.
    for (const int height : {1, 2, 3}) run_rules(GROUND.above(height));
    EXPECT_EQ(node_at(GROUND.above(1)), "stairs:stair_mossycobble");
    EXPECT_EQ(node(GROUND.above(1)).param2, 21);
    EXPECT_EQ(node_at(GROUND.above(2)), "default:mossycobble");
    EXPECT_EQ(node_at(GROUND.above(3)), "default:cobble");
}

}  // namespace
}  // namespace tesselund::testing
