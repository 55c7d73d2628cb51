/*
 * Tests how the module's plants behave when players place and dig them: grass, papyrus, leaves and
 * apples, and the grass under snow. A plant stands at SPOT on the ground at GROUND, which is set
 * first where the test needs a certain soil. Protection is switched on midway or before a dig, to
 * see that the plant code asks for it by itself. Decay is run by name at one cell, without waiting
 * for its turn.
 */
#include "tests/games5/default/mods/default/base_game.h"

namespace tesselund::testing {
namespace {

using Plants = BaseGame;

TEST_F(Plants, GrassIsPlacedAtAnyHeightAndDugAsTheLowest) {
    begin();
    const Player ann = join("ann");
    set(GROUND, "default:dirt");
    ann.hold("default:dry_grass_1 5");
    std::set<std::string> heights;
    // With five equally likely heights, 60 rounds miss one of them less than once in 100000 runs.
    for (int round = 0; round < 60; ++round) {
        ann.place(GROUND);
        // Each round starts with 5 tufts again, since the dug one returns as dry_grass_1 whatever
        // its height and joins the stack.
        ASSERT_EQ(ann.wielded(), "default:dry_grass_1 4");
        heights.insert(node_at(SPOT));
        ann.dig(SPOT);
    }
    EXPECT_THAT(heights, SizeIs(5));

    // The hand gets plain tufts back, whether the placement took one or not.
    ann.hold("default:dry_grass_1 3 7 marked");
    // The stack has count 3, wear 7 and a mark. One tuft is used, and the 2 that come back carry
    // neither wear nor mark.
    ann.place(GROUND);
    EXPECT_EQ(ann.wielded(), "default:dry_grass_1 2");
    ann.dig(SPOT);
    // From here on the placement is refused, so all 5 tufts must remain.
    protect({SPOT, SPOT});
    for (const char* held : {"default:dry_grass_1 5", "default:dry_grass_1 5 7 marked"}) {
        ann.hold(held);
        ann.place(GROUND);
        EXPECT_EQ(ann.wielded(), "default:dry_grass_1 5");
    }
}

// A right click that hands back more than it was given makes no tufts.
TEST_F(Plants, GrassGivesBackNoMoreThanItHeld) {
    begin_with([](Core& core) {
        core.items.register_node("test:generous",
                                 {.on_rightclick = [](Cell, NodeRecord, ObjectRef, ItemStack given,
                                                      const PointedThing&) -> NewStack {
                                     // The handler raises whatever it was given to 5. Ann held 3,
                                     // so a hand that took over this count would gain two tufts.
                                     given.set_count(5);
                                     return given;
                                 }});
    });
    const Player ann = join("ann");
    set(GROUND, "test:generous");
    ann.hold("default:grass_1 3");
    ann.place(GROUND);
    EXPECT_EQ(ann.wielded(), "default:grass_1 3");
}

TEST_F(Plants, PapyrusComesDownFromTheDugStalkUpToAProtectedOne) {
    begin();
    const Player ann = join("ann");
    // Five stalks stand at heights 0 to 4. Digging the one at 1 also brings down 2 and 3, which
    // makes three, and stops at the protected one at 4.
    fill({SPOT, SPOT.above(4)}, "default:papyrus");
    protect({SPOT.above(4), SPOT.above(4)});
    ann.dig(SPOT.above());
    EXPECT_EQ(ann.count("default:papyrus"), 3);
    EXPECT_EQ(node_at(SPOT), "default:papyrus");
    EXPECT_EQ(node_at(SPOT.above(4)), "default:papyrus");
}

// One stalk after another, and not one call inside the other, or a tall column would overflow the
// stack.
TEST_F(Plants, AColumnOfAnyHeightComesDown) {
    begin();
    const Player ann = join("ann");
    constexpr int height = 20000;
    fill({SPOT, SPOT.above(height - 1)}, "default:papyrus");
    int dug = 0;
    // Drops are counted here in place of their usual handling, since 20000 of them are more than
    // an inventory needs to take.
    core().actions.handle_node_drops = [&](Cell, const ItemList& drops, ObjectRef) {
        dug += drops.size();
    };
    ann.dig(SPOT);
    EXPECT_EQ(dug, height);
    EXPECT_EQ(count({SPOT, SPOT.above(height - 1)}, "air"), height);
}

TEST_F(Plants, PlacedLeavesLastUnlessThePlacerSneaksAndPlacedApplesAlways) {
    begin();
    const Player ann = join("ann");
    set(GROUND, "default:stone");
    // Sneaking matters for leaves alone: placed normally they last, placed while sneaking they
    // decay, and the apple stays even then.
    const std::tuple<const char*, bool, bool> cases[] = {{"default:leaves", false, true},
                                                         {"default:leaves", true, false},
                                                         {"default:apple", true, true}};
    for (const auto& [item, sneaks, lasts] : cases) {
        set(SPOT, "air");
        ann.sneak(sneaks);
        ann.place(item, GROUND);
        // The rule runs at once on this cell. No trunk stands near, so leaves without the mark of
        // a placer have nothing to hold them.
        run_rules(SPOT, "Leaf decay");
        EXPECT_EQ(node_at(SPOT), lasts ? item : "air") << item << " " << sneaks;
    }
}

TEST_F(Plants, SnowWhitensOnlyGreenGrass) {
    begin();
    const std::pair<const char*, const char*> cases[] = {
        {"default:dirt_with_grass", "default:dirt_with_snow"},
        {"default:dirt_with_dry_grass", "default:dirt_with_dry_grass"}};
    // The soil is set before the snow, because it is the arrival of the snow that turns the ground
    // below. Dry grass must come through unchanged.
    for (const auto& [before, after] : cases) {
        set(GROUND, before);
        set(SPOT, "default:snow");
        EXPECT_EQ(node_at(GROUND), after);
    }
}

}  // namespace
}  // namespace tesselund::testing
