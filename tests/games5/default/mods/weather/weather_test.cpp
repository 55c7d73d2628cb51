/*
 * Runs the weather's node rules by hand on single cells and checks what soil, plants, snow and
 * puddles become in a chosen climate. A test begins the game, sets heat and humidity through the
 * settings, places nodes around one fixed ground cell and then triggers the unlabelled rules
 * there. Two tests work differently: one asks the module directly for its snow and rain strengths,
 * and one steps the game to see which players are sent particles. The climate can change in the
 * middle of a test, because the rules take up new settings without a restart.
 */
#include "tesselund/games5/default/mods/weather/weather.h"

#include "tesselund/games5/default/mods/default/default.h"
#include "tests/support/game_test.h"

namespace tesselund::testing {
namespace {

constexpr Cell ground = {8, 8, 8}, top = ground.above();

class Weather : public GameTest {
protected:
    void begin(SettingList settings = {}) {
        // This fills in the setting only where the caller gave none, so a test that passes "false"
        // keeps the weather off.
        settings.try_emplace("weather", "true");
        start({default_::module(), weather::module()}, std::move(settings));
        load(Area::around(ground, 16));
    }
    // Both values have to be set before the rules run, as they hold until the next call.
    void climate(double heat, double humidity) {
        core().settings.set("void_heat", number_to_text(heat));
        core().settings.set("void_humidity", number_to_text(humidity));
    }
    // The weather's rules are those without a label.
    void weather_on(Cell cell) { run_rules(cell, ""); }
    // What the rules make of that node of the base module.
    std::string outcome(Cell cell, std::string_view name) {
        set(cell, concat("default:", name));
        weather_on(cell);
        // Dropping the prefix lets the tables use short names; "air" has none and passes
        // unchanged.
        return replace_all(node_at(cell), "default:", "");
    }
    int level(Cell cell) { return core().world.get_node_level(cell); }
    void pour(Cell cell, std::string_view name, int level) {
        set(cell, name);
        // The level belongs to the node in the cell, so the node has to be set first.
        core().world.set_node_level(cell, level);
    }
};

TEST_F(Weather, StrengthsFollowHeatHumidityAndHeight) {
    // A cloud height that is not a number leaves the limit at 120: the rows below have full
    // strength at 120 and nothing at 121.
    begin({{"weather", "false"}, {"cloud_height", "high"}});
    const weather::Weather& weather = core().modules.get<weather::Weather>();
    // Snow needs heat below 0 and rain heat from 1 to 50, so at exactly 0 neither falls. Strength
    // grows with humidity: at heat -1, 100 gives 1, 72 gives 0.2 and 64 gives 0.
    const struct {
        double heat, humidity, height, snow, rain;
    } cases[] = {
        {-1, 100, 120, 1, 0}, {-1, 100, 121, 0, 0}, {-1, 72, 0, 0.2, 0},  {-1, 64, 0, 0, 0},
        {0, 100, 0, 0, 0},    {50, 100, 120, 0, 1}, {50, 100, 121, 0, 0}, {51, 100, 0, 0, 0},
        {1, 80, 0, 0, 0.2},   {1, 74, 0, 0, 0},
    };
    for (const auto& [heat, humidity, height, snow, rain] : cases) {
        SCOPED_TRACE(concat(heat, " ", humidity, " ", height));
        climate(heat, humidity);
        EXPECT_DOUBLE_EQ(weather.get_snow(Position{0, height, 0}), snow);
        EXPECT_DOUBLE_EQ(weather.get_rain(Position{0, height, 0}), rain);
    }
    climate(-6, 100);
    // Without a position there is no snow, even in a climate that is cold and wet enough for it.
    EXPECT_EQ(weather.get_snow(std::nullopt), 0);
    EXPECT_EQ(outcome(ground, "dirt"), "dirt") << "the weather is off";
    EXPECT_EQ(node_at(top), "air");
}

TEST_F(Weather, SoilFollowsItsCoverAndTheClimate) {
    begin();
    // The rows come in pairs on both sides of a threshold. Under open air at heat 20, for example,
    // bare dirt holds at humidity 10 and dries at 9, while grass holds at 2 and dries at 1. The
    // covered rows come first and share one mild climate, so there the cover alone decides.
    const struct {
        const char *soil, *cover;
        double heat, humidity;
        const char* becomes;
    } cases[] = {
        {"dirt_with_grass", "default:stone", 20, 50, "dirt"},
        {"dirt_with_grass", "default:snowblock", 20, 50, "dirt"},
        {"dirt_with_dry_grass", "default:water_source", 20, 50, "dirt_dry"},
        {"dirt", "default:glass", 20, 50, "dirt"},
        {"dirt_dry", "default:ice", 20, 50, "dirt_with_snow"},
        {"dirt_dry", "air", 6, 11, "dirt_with_grass"},
        {"dirt_dry", "air", 5, 11, "dirt_dry"},
        {"dirt", "air", 20, 10, "dirt"},
        {"dirt", "air", 20, 9, "dirt_dry"},
        {"dirt", "air", -6, 6, "dirt_with_snow"},
        {"dirt_with_grass", "air", 20, 2, "dirt_with_grass"},
        {"dirt_with_grass", "air", 20, 1, "dirt_with_dry_grass"},
        {"dirt_with_grass", "air", 42, 49, "dirt_with_dry_grass"},
        {"dirt_with_grass", "air", 71, 50, "dirt_with_grass"},
        {"dirt_with_grass", "air", 72, 50, "dirt_with_dry_grass"},
    };
    for (const auto& [soil, cover, heat, humidity, becomes] : cases) {
        climate(heat, humidity);
        set(top, cover);
        EXPECT_EQ(outcome(ground, soil), becomes) << soil << cover << heat << ' ' << humidity;
    }

    climate(20, 50);
    // The stone closes in the cell above the soil, leaving it without light. Grass dries there at
    // humidity 50, though in the light it held at 2.
    fill(Area::around(top, 1), "default:stone");
    set(top, "air");
    EXPECT_EQ(outcome(ground, "dirt_with_grass"), "dirt_with_dry_grass") << "in the dark";

    // Above the map lies the open sky.
    climate(-6, 6);
    EXPECT_EQ(outcome({8, MAP_LIMIT, 8}, "dirt"), "dirt_with_snow");
}

TEST_F(Weather, GrassSproutsAndGrowsIntoTheClimatesTree) {
    begin();
    const struct {
        double heat, humidity;
        const char* sapling;
    } cases[] = {
        {26, 76, "default:junglesapling"},
        {26, 19, "default:acacia_sapling"},
        {9, 31, "default:pine_sapling"},
        {20, 150, "default:sapling"},
    };
    for (const auto& [heat, humidity, sapling] : cases) {
        climate(heat, humidity);
        set(ground, "default:dirt");
        set(top, "air");
        // Only changes are recorded, so runs without effect add nothing, while a skipped or
        // repeated stage breaks the exact sequence below.
        Texts seen = {"air"};
        for (int run = 0; run < 2000; ++run) {
            // The ground has to sprout the first grass; from then on the rules run on the plant
            // itself. The runs left over after the sapling also show that it stays one.
            weather_on(node(top).is_air() ? ground : top);
            if (node_at(top) != seen.back()) seen.push_back(node_at(top));
        }
        EXPECT_THAT(seen,
                    ElementsAre("air", "default:grass_1", "default:grass_2", "default:grass_3",
                                "default:grass_4", "default:grass_5", sapling));
    }
}

TEST_F(Weather, TallGrassWithersAndRecovers) {
    begin();
    set(ground, "default:dirt");
    climate(42, 50);
    // Heat 42 withers grass from stage 4 on and spares stage 3.
    EXPECT_EQ(outcome(top, "grass_4"), "dry_shrub");
    EXPECT_EQ(outcome(top, "grass_3"), "grass_3");
    EXPECT_EQ(outcome(top, "dry_shrub"), "dry_shrub");
    // In this climate tall grass withers and a dry shrub recovers, so the two checks show one step
    // per run and no lasting state.
    climate(41, 2);
    EXPECT_EQ(outcome(top, "grass_5"), "dry_shrub");
    EXPECT_EQ(outcome(top, "dry_shrub"), "grass_1");
}

TEST_F(Weather, FlowingWaterWetsDryGround) {
    begin();
    set(top, "default:glass");
    set(ground + Cell{3, 0, 0}, "default:water_flowing");
    // The water is three cells away and still wets the ground at heat 41; at 42 it no longer does.
    climate(41, 10);
    EXPECT_EQ(outcome(ground, "desert_sand"), "dirt");
    EXPECT_EQ(outcome(ground, "dirt_with_dry_grass"), "dirt_with_grass");
    climate(42, 10);
    EXPECT_EQ(outcome(ground, "sand"), "sand");
}

TEST_F(Weather, OnlyPlayersInTheOpenSeeItFall) {
    begin({{"liquid_real", "true"}});
    // The first player stands right under the stone, the second in a cell filled with glass, and
    // ann in the open, so she alone may appear in the results.
    join("roofed").go(ground.below());
    join("diver").go({0, 0, 0});
    join("ann").go({-8, 1, 0});
    set(ground, "default:stone");
    set({0, 0, 0}, "default:glass");

    const auto shown_at = [&](double heat, double humidity) {
        climate(heat, humidity);
        // Particles sent in an earlier climate must not count, so they are dropped before the
        // single step.
        forget_events();
        step();
        Texts shown;
        for (const auto& event : events_of<host::ParticlesEvent>()) {
            shown.push_back(concat(event.playername, " ", event.texture, " ", event.spawner.amount,
                                   " ", event.spawner.minpos));
        }
        return shown;
    };
    // The corner is relative to ann at (-8,1,0): snow starts 30 cells to the side and 20 up,
    // giving (-38,21,-30). Rain starts 15 to the side and 15 up, giving (-23,16,-15).
    EXPECT_THAT(shown_at(-5, 100), ElementsAre("ann weather_snow.png 8 (-38,21,-30)"));
    EXPECT_THAT(shown_at(5, 80), ElementsAre("ann weather_rain.png 6 (-23,16,-15)"));
    EXPECT_THAT(shown_at(5, 70), IsEmpty());
}

TEST_F(Weather, SnowSettlesLowAndSpillsOverIntoIce) {
    begin();
    climate(-1, 100);
    // Snow does not settle on glass, whereas the stone set next gets a layer.
    EXPECT_EQ(outcome(ground, "glass"), "glass");
    EXPECT_EQ(node_at(top), "air");
    outcome(ground, "stone");
    EXPECT_EQ(node_at(top), "default:snow");

    const int full = core().world.get_node_max_level(top);
    // The three cells form a bent path, so the lowest one touches the middle one but not the full
    // one.
    const Cell lower = top + Cell{1, 0, 0}, lowest = lower + Cell{0, 0, 1};
    pour(top, "default:snow", full);
    pour(lower, "default:snow", 3);
    pour(lowest, "default:snow", 2);
    // The full layer cannot take more, so the snow moves on past the middle cell at 3 to the
    // lowest, which rises from 2 to 5.
    weather_on(top);
    EXPECT_THAT((std::array{level(top), level(lower), level(lowest)}), ElementsAre(full, 3, 5));

    set(lower, "air");
    // With time standing still a full layer stays snow. At 72 the same call turns it into ice,
    // with fresh snow on top.
    core().modules.get<default_::Default>().time_speed = 0;
    weather_on(top);
    EXPECT_EQ(node_at(top), "default:snow");
    core().modules.get<default_::Default>().time_speed = 72;
    weather_on(top);
    EXPECT_EQ(node_at(top), "default:ice");
    EXPECT_EQ(node_at(top.above()), "default:snow");
}

TEST_F(Weather, RainNeedsRealLiquidsAndOpenSky) {
    for (const bool real : {false, true}) {
        begin({{"liquid_real", to_text(real)}});
        climate(20, 100);
        set(ground.above(4), "default:stone");
        // The stone four cells up keeps the rain off, so no puddle forms in either mode; once it
        // is gone, real liquids give a level of 3.
        outcome(ground, "stone");
        EXPECT_EQ(node_at(top), "air");
        set(ground.above(4), "air");
        weather_on(ground);
        EXPECT_EQ(level(top), real ? 3 : 0);
        // The game has to end here, as the next pass begins it again with the other setting.
        stop();
    }
}

TEST_F(Weather, PuddlesGrowInTheRainAndDryWithoutIt) {
    begin({{"liquid_real", "true"}});
    // Rain adds 4 at humidity 76, and dry air takes 5 away, so 6 falls to 1 while 2 stops at 0
    // instead of going negative. Heat 60 is too hot for rain: there a puddle loses 1 at humidity
    // 90 and keeps its level at 91.
    const struct {
        double heat, humidity;
        int before, after;
    } cases[] = {{20, 76, 2, 6}, {20, 0, 6, 1}, {60, 90, 6, 5}, {60, 91, 6, 6}, {20, 0, 2, 0}};
    for (const auto& [heat, humidity, before, after] : cases) {
        climate(heat, humidity);
        pour(top, "default:water_flowing", before);
        weather_on(top);
        EXPECT_EQ(level(top), after) << heat << ' ' << humidity;
    }
}

}  // namespace
}  // namespace tesselund::testing
