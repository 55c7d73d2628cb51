/*
 * Checks the way from a click on a node to a placed node or object: which cell is chosen, when
 * placing is refused, which param2 is stored and what happens to the stack. Tests that act through
 * the player also cover the hand and the click on the pointed node. Those that call
 * item_place_node directly pass their own stack and look at the returned one, so ann's hand plays
 * no part. The log is compared too, since it tells apart refusals that look the same on the map.
 */
#include "tesselund/builtin/game/placement.h"

#include "tests/builtin/game/sample_game.h"

namespace tesselund::testing {
namespace {

using namespace builtin;

class Placing : public SampleGame {
protected:
    // Points at the top face of the given node, so the node goes into the cell above unless the
    // pointed one can be replaced. Leaving param2 out is not the same as passing 0.
    Placement place(std::string_view item, Cell under, std::optional<int> param2 = {}) {
        const PointedThing pointed = PointedThing::node(under, under.above());
        return item_place_node(core(), stack(item), ann.object(), pointed, param2);
    }
};

TEST_F(Placing, GoesInFrontOfThePointedNodeUnlessThatIsBuildableTo) {
    ann.place("test:stone 5", FLOOR);
    EXPECT_EQ(node_at(SPOT), "test:stone");
    EXPECT_EQ(ann.wielded(), "test:stone 4");
    EXPECT_THAT(log(LogLevel::action), ElementsAre("ann places node test:stone at (3,1,0)"));

    set(SPOT, "test:grass");
    // Grass can be built into, so the stone takes its cell and the cell above stays air.
    ann.place(SPOT);
    EXPECT_EQ(node_at(SPOT), "test:stone");
    EXPECT_EQ(node_at(SPOT.above()), "air");
}

TEST_F(Placing, IsRefusedWithoutRoomOrMapOrANodeItem) {
    set(SPOT, "test:ore");
    EXPECT_FALSE(place("test:stone", FLOOR).placed);
    // In an unloaded place the stack comes back whole, so nothing is lost.
    EXPECT_EQ(place("test:stone 2", {9000, 0, 0}).stack, stack("test:stone 2"));
    EXPECT_FALSE(place("test:gem", SPOT).placed);
    // The gem is missing here: an item that is no node is turned down without a log line.
    EXPECT_THAT(
        log(LogLevel::info),
        ElementsAre("ann tried to place node in invalid position (3,1,0), replacing test:ore",
                    "ann tried to place node in unloaded position (9000,1,0)"));
}

TEST_F(Placing, RespectsProtectionUnlessThePlayerMayBypassIt) {
    // Protects one cell only, and compares the position of the new node, not of the node pointed
    // at.
    core().is_protected = [](Position pos, std::string_view) { return pos == Position(SPOT); };
    Texts violators;
    core().hooks.on_protection_violation.add(
        [&](Position, std::string_view name) { violators.emplace_back(name); });

    ann.place("test:stone", FLOOR);
    EXPECT_EQ(node_at(SPOT), "air");
    EXPECT_EQ(ann.wielded(), "test:stone");
    EXPECT_THAT(log(LogLevel::action),
                ElementsAre("ann tried to place test:stone at protected position (3,1,0)"));

    ann.grant({"protection_bypass"});
    ann.place(FLOOR);
    EXPECT_EQ(node_at(SPOT), "test:stone");
    // There is one entry for two attempts: the second one, with the bypass privilege, does not
    // count as a violation.
    EXPECT_THAT(violators, ElementsAre("ann"));
}

TEST_F(Placing, TakesTheFacingFromDefinitionArgumentFaceOrPlacer) {
    ann.place("test:log", FLOOR);
    EXPECT_EQ(node(SPOT).param2, 1);
    EXPECT_THAT(log(LogLevel::action), Contains("facedir: 1"));

    ann.place("test:torch", SPOT, {-1, 0, 0});
    // The torch takes its param2 from the face it is placed on, and the log above from the
    // direction the placer looks in.
    EXPECT_EQ(node({2, 1, 0}).param2, 2);

    // An explicit 0 must win over the placer's direction, which gave 1 before.
    place("test:log", SPOT, 0);
    EXPECT_EQ(node(SPOT.above()).param2, 0);

    change("test:log", [](ItemDefinition& log) { log.place_param2 = 7; });
    // The definition's value of 7 has priority over the argument 2.
    place("test:log", SPOT.above(), 2);
    EXPECT_EQ(node(SPOT.above(2)).param2, 7);
}

TEST_F(Placing, ARotatingNodePointsItsTopAwayFromTheFace) {
    const Cell post = {0, 5, 4};
    set(post, "test:stone");
    for (const Cell face : FACES) {
        rotate_node(core(), stack("test:log"), ann.object(), PointedThing::node(post, post + face));
    }
    // A facedir divided by 4 gives the axis the top points along, and the remainder is the turn
    // around it. A param2 of 5, for example, gives 5 / 4 = 1, the entry (0,0,1).
    const Cell tops[] = {UP, {0, 0, 1}, {0, 0, -1}, {1, 0, 0}, {-1, 0, 0}, DOWN};
    for (const Cell face : FACES) EXPECT_EQ(tops[node(post + face).param2 / 4], face);
}

TEST_F(Placing, AnAttachedNodeNeedsASupport) {
    ann.place("test:grass", {8, 0, 0}, {1, 0, 0});
    // There is no ground at (9,0,0), and the refused item stays in the hand although the log
    // already has a line for its placing.
    EXPECT_EQ(ann.wielded(), "test:grass");
    EXPECT_THAT(log(LogLevel::action),
                ElementsAre("ann places node test:grass at (9,0,0)",
                            "attached node test:grass can not be placed at (9,0,0)"));
}

TEST_F(Placing, ALevelledNodeGrowsInsteadOfBeingReplaced) {
    ann.place("test:snow 2", FLOOR);
    ann.place(SPOT);
    // The first snow has level 1 and the second adds 1 in the same cell. The explicit 3 then adds
    // three levels at once, which makes 5.
    EXPECT_EQ(core().world.get_node_level(SPOT), 2);
    place("test:snow", SPOT, 3);
    EXPECT_EQ(core().world.get_node_level(SPOT), 5);

    const int full = core().world.get_node_max_level(SPOT);
    core().world.set_node_level(SPOT, full);
    ann.place("test:snow 2", SPOT);
    EXPECT_EQ(core().world.get_node_level(SPOT), full);
    // A full node takes no more, so no item may be used up.
    EXPECT_EQ(ann.wielded(), "test:snow 2");
}

TEST_F(Placing, TheCallbackOrAnyHookMayKeepTheItemAndAllHooksRun) {
    change("test:log",
           [](ItemDefinition& log) { log.after_place_node = [](auto&&...) { return true; }; });
    Texts seen;
    auto& hooks = core().hooks.on_placenode;
    // Returns true for the ore, which keeps the item. The hook added after it must still run, as
    // the list of seen placements shows.
    hooks.add([](Cell, NodeRecord placed, auto&&...) { return placed.name() == "test:ore"; });
    hooks.add([&](Cell, NodeRecord placed, ObjectRef, NodeRecord old, auto&&...) {
        seen.push_back(old.name() + " > " + placed.name());
        return false;
    });

    EXPECT_EQ(place("test:log", FLOOR).stack, stack("test:log"));
    EXPECT_EQ(place("test:ore", SPOT).stack, stack("test:ore"));
    EXPECT_THAT(seen, ElementsAre("air > test:log", "air > test:ore"));
}

TEST_F(Placing, ThePointedNodeTakesTheClickUnlessThePlayerSneaks) {
    int clicks = 0;
    change("test:stone", [&](ItemDefinition& stone) {
        // Returning no value leaves the hand as it is, so the ore is neither placed nor used up by
        // the first click.
        stone.on_rightclick = [&](auto&&...) -> NewStack {
            ++clicks;
            return std::nullopt;
        };
    });
    ann.place("test:ore", FLOOR);
    EXPECT_EQ(ann.wielded(), "test:ore");
    ann.sneak();
    ann.place(FLOOR);
    EXPECT_EQ(node_at(SPOT), "test:ore");
    // The second click is made while sneaking: it skips the callback and places the ore, so the
    // count stays at 1.
    EXPECT_EQ(clicks, 1);
}

TEST_F(Placing, AnObjectLeavesTheStackOnlyWhenItWasMade) {
    const auto lay = [&](const PointedThing& pointed) {
        return item_place_object(core(), stack("test:gem 3"), ann.object(), pointed).count();
    };
    // One of three gems is used when the object appears. In an unloaded place, or when an object
    // is pointed at, none is made and all three come back.
    EXPECT_EQ(lay(PointedThing::node(FLOOR, SPOT)), 2);
    EXPECT_EQ(lay(PointedThing::node({9000, 0, 0}, {9000, 1, 0})), 3);
    EXPECT_EQ(lay(PointedThing::object({})), 3);
    ASSERT_THAT(entities(), SizeIs(1));
    EXPECT_EQ(entities()[0].get_pos(), Position(SPOT));
}

}  // namespace
}  // namespace tesselund::testing
