/*
 * Tills, sows, grows and harvests at two fixed cells and checks which nodes, items and timers are
 * left. A started game holds the default and farming modules and an extra test module, whose
 * callback registers additional plants, hoes or nodes during the start. So begin has to run before
 * anything touches the core. Growth is driven by firing the plant's timer by hand, and the next
 * delay is judged only by the range it falls in.
 */
#include "tesselund/games5/default/mods/farming/farming.h"

#include "tesselund/builtin/game/digging.h"
#include "tesselund/games5/default/mods/default/default.h"
#include "tests/support/game_test.h"

namespace tesselund::testing {
namespace {

// The vector east serves both as the side of the field that is clicked and as the direction in
// which lamps are set.
constexpr Cell field = {8, 8, 8}, crop = field.above(), east = {1, 0, 0};

class Farming : public GameTest {
protected:
    Player begin(
        SettingList settings = {}, std::function<void(Core&)> content = [](Core&) {}) {
        start({default_::module(), farming::module(), test_module(std::move(content))},
              std::move(settings));
        // Noon gives the plants daylight; a test that needs the dark must set the clock again
        // after begin.
        core().time.set_timeofday(NOON);
        return join("ann");
    }

    // What the plant's timer is set for.
    std::string waiting() {
        const std::optional<double> seconds = core().world.get_timer(crop);
        if (!seconds) return "nothing";
        // Only the range of the delay is checked: 200 seconds reads as growth and 60 as retry. A
        // value outside both, such as 1, comes back as a number, so that a failed comparison shows
        // it.
        if (*seconds >= 166 && *seconds <= 286) return "growth";
        return *seconds >= 39 && *seconds <= 80 ? "retry" : to_text(*seconds);
    }
    // The plant and its timer, after one attempt to grow on that soil.
    std::string attempt(std::string_view plant, std::string_view soil) {
        set(field, soil);
        set(crop, plant);
        // With a timer started here, "nothing" afterwards means that the attempt left none, not
        // that the plant never had one.
        core().world.start_timer(crop, 1);
        fire_timer(crop);
        return concat(node_at(crop), " ", waiting());
    }
};

TEST_F(Farming, LeadsFromWildGrassToBread) {
    const Player ann = begin();
    EXPECT_EQ(ann.preview_craft({{"default:grass_1", "default:grass_1"}}), "farming:seed_wheat");
    set(field, "default:dirt_with_grass");
    ann.hold("farming:hoe_wood");
    ann.use(field, east);
    ann.place("farming:seed_wheat 2", field);
    // Two seeds went into the hand, so sowing took exactly one.
    EXPECT_EQ(ann.wielded(), "farming:seed_wheat");
    EXPECT_EQ(node(crop).param2, 1);

    set(field + Cell{3, 0, 0}, "default:water_source");
    // Water three cells away is near enough to wet the soil. A seed sprouts on dry soil too, but
    // wheat_1 would only retry there, and the loop below would stall at stage 2.
    run_rules(field, "Farmland moisture");
    // The first pass turns the seed into stage 1 and the eighth makes stage 8, after which no
    // timer is left.
    for (int stage = 1; stage <= 8; ++stage) {
        EXPECT_EQ(waiting(), "growth");
        fire_timer(crop);
        EXPECT_EQ(node_at(crop), concat("farming:wheat_", stage));
    }
    EXPECT_EQ(waiting(), "nothing");
    ann.dig(crop);
    EXPECT_GE(ann.count("farming:wheat"), 1);
    // One seed was left over from sowing, so the ripe plant has to give at least one more.
    EXPECT_GE(ann.count("farming:seed_wheat"), 2);
    EXPECT_EQ(ann.preview_craft({Texts(3, "farming:wheat")}), "farming:bread");

    set(field + Cell{3, 0, 0}, "air");
    run_rules(field, "Farmland moisture");
    EXPECT_EQ(node_at(field), "farming:soil");
}

TEST_F(Farming, AHoeTillsOnlyOpenNaturalSoil) {
    const Player ann = begin({}, [](Core& core) {
        // Peat is in the soil group and names a dry form but no wet one. The hoe must refuse it,
        // so the group alone does not make a node tillable.
        core.items.register_node(
            "test:peat",
            {.groups = {{"soil", 1}},
             .extra = Value::record({{"soil", Value::record({{"dry", "farming:soil"}})}})});
    });
    // Each row fails for its own reason: not soil, already tilled, an incomplete soil record, and
    // dirt with something standing on it.
    const std::pair<const char*, const char*> cases[] = {
        {"default:sand", "air"},
        {"farming:soil_wet", "air"},
        {"test:peat", "air"},
        {"default:dirt", "default:grass_1"},
    };
    ann.hold("farming:hoe_wood");
    for (const auto& [ground, cover] : cases) {
        set(field, ground);
        set(crop, cover);
        ann.use(field, east);
        EXPECT_EQ(node_at(field), ground);
        // The same hoe is used for every row, so this also shows that a refused stroke adds no
        // wear.
        EXPECT_EQ(ann.wielded(), "farming:hoe_wood");
    }
}

TEST_F(Farming, AHoeLastsItsNumberOfUses) {
    farming::HoeDefinition* hoe = nullptr;
    const Player ann = begin({}, [&](Core& core) {
        // Keeps the address of the registered definition, so that max_uses can be changed later
        // without registering again. The definition must stay in place for as long as the game
        // runs.
        hoe = &farming::register_hoe(core, "other:hoe", {.material = "default:glass"});
    });
    const Texts handle = {"", "default:stick", ""};
    EXPECT_EQ(ann.preview_craft({{"", "default:glass", "default:glass"}, handle, handle}),
              "other:hoe");

    // A limit of 30, 2 or 1 gives that many strokes, and 0 still gives one, because the hoe breaks
    // only after it has tilled.
    for (const int max_uses : {30, 2, 1, 0}) {
        hoe->max_uses = max_uses;
        int tilled = 0;
        // Each limit starts with a new hoe. The bound of 100 ends the loop if a hoe never breaks.
        for (ann.hold("other:hoe"); !ann.wielded().empty() && tilled < 100; ++tilled) {
            set(field, "default:dirt");
            ann.use(field);
            ASSERT_EQ(node_at(field), "farming:soil");
        }
        EXPECT_EQ(tilled, std::max(1, max_uses));
    }
}

TEST_F(Farming, IsFreeInCreativeMode) {
    const Player ann = begin({{"creative_mode", "true"}});
    set(field, "default:dirt");
    ann.hold("farming:hoe_wood");
    ann.use(field);
    EXPECT_EQ(ann.wielded(), "farming:hoe_wood");
    ann.place("farming:seed_cotton", field);
    // Seeds take only on farmland, so this also shows that the hoe tilled the dirt.
    EXPECT_EQ(node_at(crop), "farming:seed_cotton");
    EXPECT_EQ(ann.wielded(), "farming:seed_cotton");
}

TEST_F(Farming, ProtectionOfEitherCellRefusesHoeAndSeed) {
    const Player ann = begin();
    std::vector<Position> violations;
    core().hooks.on_protection_violation.add(
        [&](Position pos, std::string_view) { violations.push_back(pos); });
    for (const Cell guarded : {field, crop}) {
        // The guarded cell is captured by value, since the function stays in the core after the
        // loop variable is gone.
        core().is_protected = [=](Position pos, std::string_view) { return pos == guarded; };
        set(field, "default:dirt");
        ann.hold("farming:hoe_wood");
        ann.use(field);
        EXPECT_EQ(node_at(field), "default:dirt");
        set(field, "farming:soil");
        ann.place("farming:seed_wheat", field);
        EXPECT_EQ(node_at(crop), "air");
        EXPECT_EQ(ann.wielded(), "farming:seed_wheat");
    }
    // Each refusal reports the guarded cell once: hoe and seed give field twice, then crop twice.
    // The hoe is thus refused even when only the cell above the soil is protected.
    EXPECT_THAT(violations, ElementsAre(field, field, crop, crop));
}

TEST_F(Farming, SeedsGoOnlyOnTheFreeTopOfFarmland) {
    const Player ann = begin();
    ann.hold("farming:seed_wheat");
    set(field, "default:dirt");
    ann.place(field);
    set(field, "farming:soil");
    ann.place(field, east);
    set(crop, "default:torch");
    ann.place(field);
    // The three tries fail on untilled dirt, on the side of the soil and under a torch. The area
    // takes in the cells beside the field as well as the one above.
    EXPECT_EQ(count(Area::around(field, 1), "farming:seed_wheat"), 0);
    EXPECT_EQ(ann.wielded(), "farming:seed_wheat");
}

TEST_F(Farming, GrowthNeedsTheRightSoilAndLight) {
    // Weather is not switched on here, so a heat of -20 must not hinder growth.
    begin({{"void_heat", "-20"}}, [](Core& core) {
        // A definition without steps is refused: the call returns false and no such item is
        // registered.
        EXPECT_FALSE(farming::register_plant(core, "test:stub", {}));
        farming::register_plant(core, "test:reed", {.steps = 1, .fertility = {"sand"}});
        farming::register_plant(core, "test:fern", {.steps = 2, .minlight = 12, .maxlight = 12});
    });
    EXPECT_FALSE(core().items.find("test:stub"));
    EXPECT_EQ(attempt("farming:seed_wheat", "farming:soil"), "farming:wheat_1 growth");
    // A sprout on dry soil keeps its stage and tries again later, as the soil may still become
    // wet.
    EXPECT_EQ(attempt("farming:wheat_1", "farming:soil"), "farming:wheat_1 retry");
    // Reed is fertile only on sand, so even wet farmland stops its seed for good instead of making
    // it retry.
    EXPECT_EQ(attempt("test:seed_reed", "farming:soil_wet"), "test:seed_reed nothing");
    EXPECT_EQ(attempt("test:seed_reed", "default:sand"), "test:reed_1 nothing");

    core().time.set_timeofday(0);
    const struct {
        const char* lamp;
        int distance;
        const char* outcome;
    } lights[] = {
        {"default:torch", 2, "test:fern_1 retry"},
        {"default:torch", 1, "test:fern_2 nothing"},
        {"default:meselamp", 1, "test:fern_1 retry"},
    };
    // Fern accepts light 12 only. A torch gives 11 at two cells and 12 at one, and the lamp gives
    // 13 at one. The first torch stays in place, but the nearer light outshines it.
    for (const auto& [lamp, distance, outcome] : lights) {
        set(crop + scaled(east, distance), lamp);
        EXPECT_EQ(attempt("test:fern_1", "farming:soil_wet"), outcome) << lamp << distance;
    }
}

TEST_F(Farming, AHarshClimateStopsAPlantUntilItsBlockLoadsAgain) {
    begin({{"weather", "true"}});
    const struct {
        const char *heat, *humidity;
        bool grows;
    } cases[] = {
        {"3", "15", true},   {"45", "100", true}, {"2", "50", false},
        {"46", "50", false}, {"20", "14", false},
    };
    // Growth holds from heat 3 to 45 and from humidity 15 upwards, both ends included; one unit
    // outside, the plant stays as it is and loses its timer.
    for (const auto& [heat, humidity, grows] : cases) {
        core().settings.set("void_heat", heat);
        core().settings.set("void_humidity", humidity);
        EXPECT_EQ(attempt("farming:cotton_6", "farming:soil_wet"),
                  grows ? "farming:cotton_7 growth" : "farming:cotton_6 nothing");
    }
    // The last row left cotton_6 without a timer, so the retry found below was started after the
    // restart.
    restart();
    join("ann");
    step();
    EXPECT_EQ(waiting(), "retry");
}

TEST_F(Farming, AGrowingPlantKeepsItsTimerThroughARestart) {
    begin();
    EXPECT_EQ(attempt("farming:cotton_6", "farming:soil_wet"), "farming:cotton_7 growth");
    restart();
    join("ann");
    step();
    // A short retry here would mean that loading had overwritten the longer timer that was saved.
    EXPECT_EQ(waiting(), "growth");
}

TEST_F(Farming, RiperStagesYieldMore) {
    begin();
    // Over 2000 digs stage 1 should give about 375 wheat. The tolerance of 0.04 is 80 items either
    // way, narrow enough to keep stage 1 (up to 0.2275) apart from stage 4 (from 0.26).
    for (const auto& [stage, each] : {std::pair{1, 3.0 / 16}, {4, 0.3}, {8, 1.5}}) {
        std::map<std::string, double> mean;
        for (int dig = 0; dig < 2000; ++dig) {
            for (const ItemStack& drop :
                 builtin::get_node_drops(core(), concat("farming:wheat_", stage))) {
                mean[drop.name()] += drop.count() / 2000.0;
            }
        }
        EXPECT_NEAR(mean["farming:wheat"], each, 0.04);
        EXPECT_NEAR(mean["farming:seed_wheat"], each, 0.04);
    }
}

}  // namespace
}  // namespace tesselund::testing
