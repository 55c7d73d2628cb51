/*
 * Fills and empties buckets at a single cell above a floor and checks both the node left there and
 * the stack in hand. The amount of liquid travels between the two: as param2 in the node, and as
 * metadata text in the bucket. Whether it counts depends on the liquid_real setting, which is read
 * at each use, so one running game serves both kinds of case.
 */
#include "tesselund/games5/default/mods/bucket/bucket.h"

#include "tesselund/games5/default/mods/default/default.h"
#include "tests/support/game_test.h"

namespace tesselund::testing {
namespace {

// POOL comes out as (5,5,5), the position that the expected log lines spell out.
constexpr Cell FLOOR = {5, 4, 5}, POOL = FLOOR.above();
constexpr const char *EMPTY = "bucket:bucket_empty", *WATER = "bucket:bucket_water";

class Buckets : public GameTest {
protected:
    // Starts the game and returns ann. Anything passed in registers extra nodes or liquids as part
    // of a test module.
    Player play(std::function<void(Core&)> more = [](Core&) {}) {
        start({default_::module(), bucket::module(), test_module(std::move(more))});
        set(FLOOR, "default:stone");
        return join("ann");
    }
    void set_liquid_real(bool on) { core().settings.set("liquid_real", to_text(on)); }
    // Joins name and level, as in "default:water_flowing 3", to compare both at once.
    std::string pool() { return concat(node_at(POOL), " ", node(POOL).param2); }
    // Builds the text of a bucket holding the given level, in the form that wielded() reports.
    std::string filled(std::string_view name, std::string level) {
        ItemStack stack = core().items.stack(name);
        stack.set_metadata(std::move(level));
        return stack.to_string();
    }
};

TEST_F(Buckets, TakeSourcesAndWithRealLiquidsAnyLevel) {
    // Ice is registered as a liquid without a bucket of its own, so using a bucket on it must
    // change nothing.
    const Player ann =
        play([](Core& core) { bucket::register_liquid(core, "default:ice", "default:snow"); });
    // Each node is set with a param2 of 3. Flowing water passes that 3 on, but only with real
    // liquids; a source gives 8 whatever its param2 says.
    const struct {
        bool real;
        const char* node;
        std::string in_hand;
    } cases[] = {{false, "default:water_source", filled(WATER, "8")},
                 {false, "default:water_flowing", EMPTY},
                 {true, "default:water_flowing", filled(WATER, "3")},
                 {true, "default:lava_source", filled("bucket:bucket_lava", "8")},
                 {true, "default:ice", EMPTY},
                 {true, "default:dirt", EMPTY}};
    for (const auto& c : cases) {
        set_liquid_real(c.real);
        set(POOL, c.node, 3);
        ann.hold(EMPTY);
        ann.use(POOL);
        EXPECT_EQ(ann.wielded(), c.in_hand);
        // An empty bucket afterwards means the node was left alone.
        EXPECT_EQ(node_at(POOL), c.in_hand == EMPTY ? c.node : "air");
    }
}

TEST_F(Buckets, OneOfManyIsFilledAndStowedOrDropped) {
    const Player ann = play();
    ann.hold("bucket:bucket_empty 5");
    set(POOL, "default:water_source");
    ann.use(POOL);
    EXPECT_EQ(ann.wielded(), "bucket:bucket_empty 4");
    // Only one of the five is filled, and as it cannot stack with the empty ones it moves to the
    // next slot.
    EXPECT_EQ(ann.inventory().get_stack("main", 1).to_string(), filled(WATER, "8"));

    // Thirty full stacks of dirt close slots 2 to 31, so the next filled bucket has nowhere to go.
    for (int slot = 2; slot < 32; ++slot) ann.give("default:dirt 99");
    ann.go({1.25, 2.5, 3});
    set(POOL, "default:water_source");
    ann.use(POOL);
    EXPECT_EQ(ann.wielded(), "bucket:bucket_empty 3");
    EXPECT_THAT(dropped_items(), ElementsAre(Pair(WATER, 1)));
    // The item keeps ann's x of 1.25, while her height of 2.5 is rounded to 3.
    EXPECT_EQ(entities().at(0).get_pos(), (Position{1.25, 3, 3}));
}

TEST_F(Buckets, RunDryOnlyWithRealLiquidsThatComeFromNoSpring) {
    const Player ann = play();
    // Without real liquids the bucket pours a source and stays full. With them, text that is no
    // number counts as 8, levels up to 127 pour flowing water and empty the bucket, and from 128
    // on it acts as a spring: a source is placed and nothing is used up.
    const struct {
        bool real;
        const char *level, *poured;
        bool emptied;
    } cases[] = {{false, "", "default:water_source 8", false},
                 {true, "much", "default:water_flowing 8", true},
                 {true, "3", "default:water_flowing 3", true},
                 {true, "127", "default:water_flowing 127", true},
                 {true, "128", "default:water_source 128", false}};
    for (const auto& c : cases) {
        set_liquid_real(c.real);
        set(POOL, "air");
        ann.place(filled(WATER, c.level), FLOOR);
        EXPECT_EQ(pool(), c.poured);
        EXPECT_EQ(ann.wielded(), c.emptied ? EMPTY : filled(WATER, c.level));
    }
}

TEST_F(Buckets, AddToTheWaterThatIsThere) {
    const Player ann = play();
    set_liquid_real(true);
    set(POOL, "default:water_flowing", 2);
    // 2 in the cell and 3 in the bucket make 5. River water then adds its 2 to the same node,
    // although it is another liquid.
    ann.place(filled(WATER, "3"), POOL);
    EXPECT_EQ(core().world.get_node_level(POOL), 5);
    ann.place(filled("bucket:bucket_river_water", "2"), POOL);
    EXPECT_EQ(core().world.get_node_level(POOL), 7);
}

TEST_F(Buckets, StayFullWithoutRoomAndGiveWayToARightClick) {
    const Player ann = play([](Core& core) {
        // The stick replaces the wielded stack, which shows that the click went to the node and
        // not to the bucket.
        core.items.register_node("test:tap", {.on_rightclick = [&core](auto&&...) {
                                     return core.items.stack("default:stick");
                                 }});
    });
    set_liquid_real(true);
    set(POOL, "default:glass");
    // Glass in the target cell leaves no room, so the water stays in the bucket.
    ann.place(WATER, FLOOR);
    EXPECT_EQ(ann.wielded(), WATER);
    EXPECT_EQ(node_at(POOL), "default:glass");

    set(POOL, "air");
    set(FLOOR, "test:tap");
    ann.place(FLOOR);
    EXPECT_EQ(ann.wielded(), "default:stick");
    EXPECT_EQ(node_at(POOL), "air");
    // Sneaking skips the node's own right click, so this time the bucket pours.
    ann.sneak();
    ann.place(WATER, FLOOR);
    EXPECT_EQ(node_at(POOL), "default:water_flowing");
}

TEST_F(Buckets, AreRefusedOnProtectedLandEvenWithABypass) {
    const Player ann = play();
    ann.grant({"protection_bypass"});
    int violations = 0;
    // Only the pool is protected. The floor that gets clicked is not, so the check must look at
    // the cell to be filled.
    core().is_protected = [](Position pos, std::string_view) { return pos == POOL; };
    core().hooks.on_protection_violation.add([&](Position, std::string_view) { ++violations; });
    set(POOL, "default:water_source");
    // Clears what starting and granting have logged, since the log is compared as a whole below.
    forget_events();

    ann.hold(EMPTY);
    ann.use(POOL);
    EXPECT_EQ(ann.wielded(), EMPTY);
    const ItemStack lava = core().items.stack("bucket_lava");
    // Called directly and without a placer, which the log reports as "A mod". It returns no stack,
    // and the violation hook runs all the same.
    EXPECT_FALSE(core().items.definition(lava).on_place(lava, {}, PointedThing::node(FLOOR, POOL)));

    EXPECT_EQ(node_at(POOL), "default:water_source");
    EXPECT_EQ(violations, 2);
    EXPECT_THAT(
        log(LogLevel::action),
        ElementsAre(
            "ann tried to take default:water_source at protected position (5,5,5) with a bucket",
            "A mod tried to place default:lava_source at protected position (5,5,5) with a "
            "bucket"));
}

TEST_F(Buckets, OfLavaBurnAndLeaveTheBucket) {
    play();
    const auto burnt =
        core().crafting.get_craft_result(CraftMethod::fuel, {core().items.stack("bucket_lava")});
    ASSERT_TRUE(burnt);
    EXPECT_EQ(burnt->time, 60);
    // Burning uses up the lava only: the empty bucket is what remains of the input.
    EXPECT_THAT(burnt->decremented_input, ElementsAre(core().items.stack(EMPTY)));
}

}  // namespace
}  // namespace tesselund::testing
