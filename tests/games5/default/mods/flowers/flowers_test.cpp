/*
 * Grows flowers, mushrooms, lilies and moon flowers on a small meadow and counts what stands on it
 * afterwards. Spread is tested by running one rule many times at a single plant, so that chance
 * evens out and only the limits show. Plants on new land are tested by building the land first and
 * then calling the generation hooks on it directly. Light comes from the time of day, lamps and
 * roofs, which a test has to set before it runs a rule.
 */
#include "tesselund/games5/default/mods/flowers/flowers.h"

#include "tesselund/games5/default/mods/default/default.h"
#include "tests/support/game_test.h"

namespace tesselund::testing {
namespace {

constexpr Cell ground = {8, 8, 8}, plant = ground.above();
// Nine by nine cells, reaching four cells from the plant on each side.
constexpr Area meadow = {{4, 8, 4}, {12, 8, 12}};
constexpr Area over_meadow = {meadow.min.above(), meadow.max.above()};

class Flowers : public GameTest {
protected:
    void begin(SettingList settings = {}) {
        start({default_::module(), flowers::module()}, std::move(settings));
        core().time.set_timeofday(NOON);
    }
    // How many stand on the meadow after the plant in its middle had many chances to spread.
    int spread(std::string_view name, std::string_view rule) {
        fill(over_meadow, "air");
        set(plant, name);
        // The rule runs only at the parent's cell, so seedlings do not spread further by
        // themselves.
        for (int run = 0; run < 600; ++run) run_rules(plant, rule);
        return count(over_meadow, name);
    }
    void generate(Area area, int times) {
        for (int time = 0; time < times; ++time) {
            // Calls each hook as if the area had just been generated; the caller has to fill in
            // the land beforehand.
            for (const auto& hook : core().hooks.on_generated) hook.call({.area = area});
        }
    }
};

TEST_F(Flowers, SpreadOverSunnyWarmTurfUntilThereAreFour) {
    begin({{"weather", "true"}, {"void_heat", "5"}});
    const auto roses_on = [&](std::string_view soil) {
        fill(meadow, soil);
        return spread("flowers:rose", "Flower spread");
    };
    EXPECT_EQ(roses_on("default:desert_sand"), 0);
    // On desert sand the rose is not just removed but turns into a shrub, which is why none were
    // counted.
    EXPECT_EQ(node_at(plant), "default:dry_shrub");
    // Parent and seedlings stop at four together, however many runs are left.
    EXPECT_EQ(roses_on("default:dirt_with_dry_grass"), 4);
    core().settings.set("void_heat", "4");
    // At heat 4, one below the first value, the rose survives but no longer spreads.
    EXPECT_EQ(roses_on("default:dirt_with_grass"), 1);
}

TEST_F(Flowers, ASeedlingNeedsMoreLightThanItsParent) {
    begin();
    core().time.set_timeofday(0);
    fill(meadow, "default:dirt_with_grass");
    set(plant.above(), "default:torch");  // 12 at the parent, and less at every other cell.
    // The lamps stand one layer above the cells that spread clears, so they stay from one count to
    // the next.
    EXPECT_EQ(spread("flowers:viola", "Flower spread"), 1);
    set(plant + Cell{2, 1, 0}, "default:meselamp");  // 13 at the one cell under it.
    // The cells around the one under the lamp get 12, enough for a parent but not for a seedling.
    // So exactly one is added.
    EXPECT_EQ(spread("flowers:viola", "Flower spread"), 2);
    set(plant.above(), "air");
    // Without the torch the parent has only the lamp, three steps away, which gives it 11. The
    // cell under the lamp is still bright enough, but the parent no longer spreads.
    EXPECT_EQ(spread("flowers:viola", "Flower spread"), 1);
}

TEST_F(Flowers, AModuleMayReplaceTheSpread) {
    begin();
    // The function is replaced after the game has started, so the rule must look it up at each run
    // and not keep the one it was loaded with.
    core().modules.get<flowers::Flowers>().flower_spread = [this](Cell cell, NodeRecord) {
        set(cell, "default:cactus");
    };
    set(ground, "default:dirt_with_grass");
    set(plant, "flowers:flower_tulip");
    run_rules(plant, "Flower spread");
    EXPECT_EQ(node_at(plant), "default:cactus");
}

TEST_F(Flowers, MushroomsDieInTheSunAndSpreadInTheDark) {
    begin({{"weather", "true"}, {"void_heat", "3"}});
    const auto mushrooms_on = [&](std::string_view soil) {
        fill(meadow, soil);
        return spread("flowers:mushroom_red", "Mushroom spread");
    };
    EXPECT_EQ(mushrooms_on("default:dirt"), 0);
    core().time.set_timeofday(0);
    // Night under the open sky lets the mushroom live, but is not dark enough for it to spread.
    EXPECT_EQ(mushrooms_on("default:dirt"), 1);

    // The stone reaches one cell past the meadow on each side. Clearing the layer over the meadow
    // then leaves a sealed, dark room one cell high.
    fill(Area::around(plant, 5), "default:stone");
    EXPECT_EQ(mushrooms_on("default:stone"), 1);
    // Spread reaches two cells each way, so the count ends at 5 x 5 = 25 although the meadow has
    // 81 cells.
    EXPECT_EQ(mushrooms_on("default:dirt"), 25);
    EXPECT_EQ(mushrooms_on("default:tree"), 25);
    core().settings.set("void_heat", "2");
    EXPECT_EQ(mushrooms_on("default:dirt"), 1);
}

TEST_F(Flowers, OneMushroomFeedsAndTheOtherPoisons) {
    begin();
    const Player ann = join("ann");
    // The order matters: red takes 20 down to 15, and only then can the one point from brown show,
    // as 16. The red one is held under a name outside the flowers module, which must still work.
    for (const auto& [mushroom, hp] :
         {std::pair{"mushroom:red_natural", 15}, {"flowers:mushroom_brown", 16}}) {
        ann.hold(mushroom);
        ann.use();
        EXPECT_EQ(ann.object().get_hp(), hp);
    }
}

TEST_F(Flowers, AWaterlilyGoesOnlyOntoFreeStillWater) {
    begin();
    const Player ann = join("ann");
    const struct {
        const char *liquid, *over;
        bool placed;
    } cases[] = {
        {"default:water_source", "air", true}, {"default:water_flowing", "air", false},
        {"default:lava_source", "air", false}, {"default:water_source", "default:chest", false},
        {"default:dirt", "air", false},
    };
    for (const auto& [liquid, over, placed] : cases) {
        set(ground, liquid);
        set(plant, over);
        ann.place("flowers:waterlily", ground);
        EXPECT_EQ(node_at(plant), placed ? "flowers:waterlily" : over) << liquid;
        // The lily leaves the hand only when it was placed.
        EXPECT_EQ(ann.wielded().empty(), placed);
    }

    set(ground, "default:water_source");
    core().settings.set("creative_mode", "true");
    // Still holds the lily that the last row refused; in creative mode it stays in hand after it
    // is placed.
    ann.place(ground);
    EXPECT_EQ(node_at(plant), "flowers:waterlily");
    EXPECT_EQ(ann.wielded(), "flowers:waterlily");

    set(plant, "air");
    // Protects the cell that the lily would fill, not the water that is clicked.
    core().is_protected = [](Position pos, std::string_view) { return pos == plant; };
    ann.place(ground);
    EXPECT_EQ(node_at(plant), "air");
    EXPECT_THAT(ann.chat(), Contains("Node is protected"));
}

TEST_F(Flowers, TheMoonFlowerOpensAtNightUnderTheOpenSky) {
    begin();
    const struct {
        double time;
        const char *roof, *form;
    } night[] = {
        {0.79, "air", "closed"},         {0.81, "air", "open"},
        {0.19, "default:stone", "open"}, {0.21, "default:stone", "closed"},
        {0, "default:stone", "closed"},  {0.1, "air", "open"},
    };
    set(plant, "flowers:moonflower_closed");
    // The rows build on each other, since the flower keeps its form between them. At 0.19 a roof
    // does not close an open flower, while at 0 it keeps a closed one from opening. The night lies
    // between about 0.8 and 0.2.
    for (const auto& [time, roof, form] : night) {
        core().time.set_timeofday(time);
        set(plant.above(3), roof);
        run_rules(plant);
        EXPECT_EQ(node_at(plant), concat("flowers:moonflower_", form)) << time;
    }
}

TEST_F(Flowers, NewLandGetsMoonFlowersOnItsLowestTurf) {
    begin();
    core().time.set_timeofday(0);
    const Area land = {{0, 0, 0}, {79, 0, 79}};
    fill(land, "default:dirt_with_grass");
    generate({land.min, land.max.above(10)}, 200);
    // 200 calls should give about 100 flowers, one for every two calls, and the margin of 30
    // allows for chance.
    EXPECT_NEAR(count({land.min, land.max.above()}, "flowers:moonflower_open"), 100, 30);

    fill({land.min.below(5), land.max.below(5)}, "default:dirt_with_grass");
    fill({land.min.above(), land.max.above()}, "air");
    generate({land.min.below(10), land.max.above(10)}, 50);
    // With a second turf layer five cells below, the upper one must get nothing: its 6400 cells of
    // air stay as they are. The flowers below are closed because the upper turf hides the sky from
    // them.
    EXPECT_EQ(count({land.min, land.max.above()}, "air"), 80 * 80);
    EXPECT_GT(count({land.min.below(5), land.max}, "flowers:moonflower_closed"), 0);
}

TEST_F(Flowers, NewPondsGetWaterliliesWhereTheyAreShallow) {
    begin();
    // A bed of water makes the pond too deep for lilies. That case comes first because lilies are
    // not cleared between rounds.
    for (const auto& [bed, lilies] :
         {std::pair{"default:water_source", false}, {"default:dirt", true}}) {
        fill({meadow.min.below(), meadow.max.below()}, bed);
        fill(meadow, "default:water_source");
        generate(Area::around(ground, 4), 1);
        EXPECT_EQ(count(over_meadow, "flowers:waterlily") > 0, lilies);
    }
}

TEST_F(Flowers, NewWoodsGetMushroomsAtTheFootOfTheirTrees) {
    begin();
    fill(meadow, "default:dirt_with_grass");
    set(plant, "default:tree");
    generate(Area::around(ground, 4), 1);
    const auto mushrooms_in = [&](Area area) {
        return count(area, "flowers:mushroom_red") + count(area, "flowers:mushroom_brown");
    };
    EXPECT_GT(mushrooms_in(over_meadow), 0);
    // Equal counts mean that no mushroom grew more than one cell from the trunk.
    EXPECT_EQ(mushrooms_in(Area::around(plant, 1)), mushrooms_in(over_meadow));
}

}  // namespace
}  // namespace tesselund::testing
