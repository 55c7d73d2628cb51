/*
 * Lights, spreads and puts out flames around one block of fuel, and checks the nodes, tool wear,
 * sounds and chat that follow. Rules are mostly run directly at one cell and flame timers are
 * fired by hand, so few tests wait for game time. Where chance plays a part, the same scene is
 * built again for each run and the successes are counted. Heat and humidity are changed in the
 * middle of a test and must take effect at once.
 */
#include "tesselund/games5/default/mods/fire/fire.h"

#include "tesselund/games5/default/mods/default/default.h"
#include "tesselund/games5/default/mods/tnt/tnt.h"
#include "tests/support/game_test.h"

namespace tesselund::testing {
namespace {

using fire::BASIC_FLAME;
using fire::PERMANENT_FLAME;

constexpr Cell fuel = {8, 8, 8}, east = {1, 0, 0}, beside = fuel + east;

class Fire : public GameTest {
protected:
    void begin(SettingList settings = {}) {
        // Explosives are switched on whatever the caller passes, since some tests strike them.
        settings["enable_tnt"] = "true";
        start({default_::module(), fire::module(), tnt::module()}, std::move(settings));
        // Several tests have no player, so the area they build in is loaded here.
        load(Area::around(fuel, 16));
    }

    // How many of that many runs of the rule set fire to a block of wood beside a permanent flame.
    int ignitions(int runs, std::string_view label) {
        // Both nodes are put back before each run, because a run may have changed them. The
        // permanent flame beside the wood is another node than the basic flame, so it is never
        // counted, and a new flame is cleared before the next run.
        int flames = 0;
        for (int run = 0; run < runs; ++run) {
            set(fuel, "default:wood");
            set(beside, PERMANENT_FLAME);
            run_rules(fuel, label);
            const NodeSet basic = core().items.node_set({BASIC_FLAME});
            if (const std::optional<Cell> flame = core().world.find_node_near(fuel, 1, basic)) {
                set(*flame, "air");
                ++flames;
            }
        }
        return flames;
    }
};

TEST_F(Fire, FlintAndSteelLightsWhatBurnsAndAlwaysWears) {
    begin();
    const Player ann = join("ann");
    // All strokes hit the east side, but only wood gets its flame there. Coal burns on top,
    // explosives turn into their burning form in place, and stone stays unlit.
    const struct {
        const char* struck;
        Cell cell;
        const char* outcome;
    } cases[] = {
        {"default:stone", beside, "air"},
        {"default:wood", beside, BASIC_FLAME},
        {"default:coalblock", fuel.above(), PERMANENT_FLAME},
        {"tnt:tnt", fuel, "tnt:tnt_burning"},
        {"tnt:gunpowder", fuel, "tnt:gunpowder_burning"},
    };
    set(fuel.below(), "default:stone");
    for (const auto& [struck, cell, outcome] : cases) {
        set(fuel, struck);
        ann.hold("fire:flint_and_steel");
        ann.use(fuel, east);
        EXPECT_EQ(node_at(cell), outcome) << struck;
        // Each row starts with a new tool, so 1000 is the wear of a single stroke, and striking
        // stone costs as much as lighting wood.
        EXPECT_EQ(ann.wielded(), "fire:flint_and_steel 1 1000");
    }
    EXPECT_EQ(node_at(fuel.above()), "air") << "the flame goes with its coal block";

    core().settings.set("creative_mode", "true");
    ann.use();
    // The tool comes from the last row with its 1000 wear; in creative mode another use does not
    // raise it to 2000.
    EXPECT_EQ(ann.wielded(), "fire:flint_and_steel 1 1000");
}

// Explosives left in a world whose explosives are now off, or whose module is not loaded at all.
TEST_F(Fire, FlintAndSteelLeavesUnknownExplosivesAlone) {
    const std::pair<bool, const char*> cases[] = {
        {true, "tnt:tnt"}, {false, "tnt:tnt"}, {false, "tnt:gunpowder"}};
    for (const auto& [with_module, struck] : cases) {
        // The explosive is placed while its module is on, then saved, so that the second start
        // finds it in the world under other settings or modules.
        begin();
        set(fuel, struck);
        save();
        std::vector<Module> modules = {default_::module(), fire::module()};
        if (with_module) modules.push_back(tnt::module());
        start(modules, {{"enable_tnt", "false"}});
        const Player ann = join("ann");
        ann.hold("fire:flint_and_steel");
        ann.use(fuel, UP);
        EXPECT_EQ(node_at(fuel), struck) << with_module;
        // The stroke must neither change the node nor fail on it, yet it wears the tool as usual.
        EXPECT_EQ(ann.wielded(), "fire:flint_and_steel 1 1000");
    }
}

TEST_F(Fire, FlintAndSteelNeedsFreeAndUnprotectedAir) {
    begin();
    const Player ann = join("ann");
    core().is_protected = [](Position pos, std::string_view) { return pos == fuel.above(); };
    set(fuel, "default:wood");
    set(beside, "default:torch");
    ann.hold("fire:flint_and_steel");
    // Drops earlier chat, so that the check below sees only what the two strokes caused.
    forget_events();
    ann.use(fuel, east);
    ann.use(fuel, UP);
    EXPECT_EQ(count(Area::around(fuel, 1), BASIC_FLAME), 0);
    // The stroke east ends at the torch and says nothing; only the one upwards meets protection,
    // so there is one message. Both strokes wear the tool, which makes 2000.
    EXPECT_THAT(ann.chat(), ElementsAre("This area is protected"));
    EXPECT_EQ(ann.wielded(), "fire:flint_and_steel 1 2000");
}

TEST_F(Fire, AFlameLivesAsLongAsItsFuel) {
    begin();
    set(fuel, "default:wood");
    set(fuel.above(), "default:sand");
    set(beside, BASIC_FLAME);
    // Reading the value fails the test if placing the flame started no timer.
    const double period = core().world.get_timer(beside).value();
    EXPECT_NEAR(period, 45, 15);
    fire_timer(beside);
    // With fuel still beside it the flame starts the same period again, not a newly chosen one
    // between 30 and 60.
    EXPECT_EQ(core().world.get_timer(beside), period);

    run_rules(beside, "Remove flammable nodes");
    EXPECT_EQ(node_at(fuel), "air");
    EXPECT_EQ(node_at(fuel.above()), "air") << "the sand falls";
    // The wood is gone now, so the same timer that kept the flame alive before removes it.
    fire_timer(beside);
    EXPECT_EQ(node_at(beside), "air");
}

TEST_F(Fire, ANodeMayBurnInItsOwnWay) {
    begin();
    core().items.override_item("default:wood", [this](NodeDefinition& wood) {
        // The node's own handler takes the place of removal: the wood ends as coal, where it would
        // otherwise leave air.
        wood.on_burn = [this](Cell cell) { set(cell, "default:coalblock"); };
    });
    set(fuel, "default:wood");
    set(beside, BASIC_FLAME);
    run_rules(beside, "Remove flammable nodes");
    EXPECT_EQ(node_at(fuel), "default:coalblock");
}

TEST_F(Fire, IceStopsItsSpreadAndPutsItOut) {
    begin({{"void_humidity", "100"}});
    join("ann");
    // Humidity is 100, but weather is off, so it does not hold the fire back and every run
    // succeeds.
    EXPECT_EQ(ignitions(20, "Ignite flame"), 20);
    set(fuel.below(), "default:ice");
    EXPECT_EQ(ignitions(20, "Ignite flame"), 0);
    step(3.1);
    // The last run left its permanent flame here, so ice puts out that kind as well.
    EXPECT_EQ(node_at(beside), "air");
    EXPECT_THAT(sounds(), Contains("fire_extinguish_flame"));
}

TEST_F(Fire, UnderTheWeatherHeatStartsItAndHumidityHoldsItBack) {
    begin({{"weather", "true"}, {"void_heat", "499"}, {"void_humidity", "59"}});
    EXPECT_EQ(ignitions(100, "Ignite flame"), 100);
    EXPECT_EQ(ignitions(5, ""), 0);
    // One degree decides: at 499 none of the five runs caught fire, at 500 all of them do.
    core().settings.set("void_heat", "500");
    EXPECT_EQ(ignitions(5, ""), 5);

    core().settings.set("void_humidity", "100");
    // Full humidity lets about 100 of 920 runs through, roughly one in nine, where every run
    // succeeded at 59. The margin of 30 allows for chance.
    EXPECT_NEAR(ignitions(920, "Ignite flame"), 100, 30);
    EXPECT_NEAR(ignitions(920, ""), 100, 30);
}

TEST_F(Fire, WhenDisabledOnlyASpringsFlameStays) {
    // The setting enable_fire wins whenever it is given; disable_fire counts only without it, as
    // the last two rows show.
    const std::pair<SettingList, bool> cases[] = {
        {{{"disable_fire", "true"}}, false},
        {{{"enable_fire", "false"}, {"disable_fire", "false"}}, false},
        {{{"enable_fire", "true"}, {"disable_fire", "true"}}, true},
    };
    for (const auto& [settings, enabled] : cases) {
        begin(settings);
        EXPECT_EQ(ignitions(1, "Ignite flame") == 1, enabled);
        // These flames stand alone, five cells above the fuel. With fire off only a param2 of
        // exactly 128 keeps one; 129 does not, so the value is compared as a whole.
        for (const int param2 : {0, 128, 129}) {
            set(fuel.above(5), BASIC_FLAME, param2);
            run_rules(fuel.above(5));
            EXPECT_EQ(node_at(fuel.above(5)) == BASIC_FLAME, enabled || param2 == 128);
        }
        // Ends this game before the next row starts one with other settings.
        stop();
    }
}

TEST_F(Fire, FlamesOfOneCubeShareOneSound) {
    begin();
    const auto change = [&](Area area, std::string_view name) {
        // Events are dropped first, so the text covers this change alone, and they can still be
        // read after the call returns.
        forget_events();
        fill(area, name);
        step();
        // The qualified name is needed because the fixture's own join, which brings in a player,
        // would hide this one.
        return concat(events_of<host::SoundStopEvent>().size(), " stopped ",
                      tesselund::join(sounds(), ","));
    };
    // The expected sound position fits a cube of six cells a side, with x from -6 to -1 and y and
    // z from 0 to 5. So the ninth flame at x = -6 belongs to it, while x = 0 begins the next cube.
    const Cell ninth = {-6, 1, 0};
    const Area eight = {{-4, 0, 0}, {-1, 0, 1}};
    EXPECT_EQ(change(eight, BASIC_FLAME), "0 stopped fire_small");
    EXPECT_EQ(events_of<host::SoundEvent>()[0].pos, (Position{-3.5, 2.5, 2.5}));
    EXPECT_EQ(change({{0, 0, 0}, {0, 0, 0}}, BASIC_FLAME), "0 stopped fire_small")
        << "the next cube";
    EXPECT_EQ(change({ninth, ninth}, BASIC_FLAME), "1 stopped fire_large");
    // Turning the ninth flame into a permanent one brings the sound back to small: only basic
    // flames count, and eight are left.
    EXPECT_EQ(change({ninth, ninth}, PERMANENT_FLAME), "1 stopped fire_small");
    EXPECT_EQ(change(eight, "air"), "1 stopped ");
}

}  // namespace
}  // namespace tesselund::testing
