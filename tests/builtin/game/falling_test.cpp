/*
 * Drives nodes off their support and checks where they end up: as nodes again, as dropped items,
 * merged into a level, or gone. The tests first arrange cells, then start a fall by a dig, a
 * punch, a placement, nodeupdate or an entity added by hand, and then step the game so that the
 * entities can land. A check before the step therefore sees the entities, and a check after it
 * sees the map. The tests at the end cover attached nodes, which become items when their support
 * goes.
 */
#include "tesselund/builtin/game/falling.h"

#include "tesselund/builtin/game/placement.h"
#include "tests/builtin/game/sample_game.h"

namespace tesselund::testing {
namespace {

using namespace builtin;

class FallingNodes : public SampleGame {
protected:
    // The explicit nodeupdate starts the fall, and the step after it is long enough for the few
    // cells used here, so callers can check the landing at once.
    void let_fall(std::string_view name, Cell from, int param2 = 0) {
        set(from, name, param2);
        nodeupdate(core(), from);
        step(2);
    }
};

TEST_F(FallingNodes, AColumnFallsLowestFirstAndLandsWhole) {
    // The sand fills cells 26 to 37 above the floor, so each node has 25 cells to fall before it
    // rests in cells 1 to 12.
    const Cell prop = FLOOR.above(25);
    set(prop, "test:stone");
    fill({prop.above(), prop.above(12)}, "test:sand");
    ann.dig(prop);
    // No step has run yet: the dig itself must have turned the whole column into entities.
    ASSERT_THAT(entities(FALLING_NODE_ENTITY), SizeIs(12));
    EXPECT_EQ(entities()[0].get_pos(), Position(prop.above()));

    step(5);
    // SPOT is the cell right above FLOOR, so the range has exactly twelve cells. A count of 12
    // means that no node was lost and no gap was left.
    EXPECT_EQ(count({SPOT, FLOOR.above(12)}, "test:sand"), 12);
    EXPECT_THAT(entities(), IsEmpty());
}

TEST_F(FallingNodes, PlacingAndPunchingStartAFallThatSpreads) {
    // The sand is placed against the side of the node at (8,0,0) and so goes to (9,0,0). That cell
    // is air again without a step, because placing already starts the fall.
    ann.place("test:sand", {8, 0, 0}, {1, 0, 0});
    EXPECT_EQ(node_at({9, 0, 0}), "air");

    const Area roof = {{-3, 5, -3}, {3, 6, 3}};
    fill(roof, "test:sand");
    // The roof is 7 x 2 x 7, or 98 nodes. One punch in the middle of its lower layer must reach
    // the corners and the layer above.
    ann.punch({0, 5, 0});
    EXPECT_EQ(count(roof, "test:sand"), 0);
}

TEST_F(FallingNodes, BreakWhatIsInTheirWay) {
    struct Case {
        std::string_view obstacle;
        int drops, dig_hooks;
    };
    // Only the torch leaves an item. It comes last, because that item stays in the world and would
    // be counted in a later round.
    const Case cases[] = {
        {"test:grass", 0, 1}, {"test:moss", 0, 0}, {"test:water", 0, 0}, {"test:torch", 1, 1}};
    int dig_hooks = 0;
    // Counts only calls without a digger, which is how a node broken by a falling one is reported.
    // The hook is added once, so each round resets the counter.
    core().hooks.on_dignode.add([&](Cell, NodeRecord, ObjectRef digger) { dig_hooks += !digger; });
    for (const Case& c : cases) {
        SCOPED_TRACE(c.obstacle);
        dig_hooks = 0;
        set(SPOT, c.obstacle, 1);
        let_fall("test:sand", SPOT.above(3));
        EXPECT_EQ(node_at(SPOT), "test:sand");
        EXPECT_THAT(entities(), SizeIs(c.drops));
        EXPECT_EQ(dig_hooks, c.dig_hooks);
    }
}

TEST_F(FallingNodes, OfASoilThatFlowsAreNotLostWhenTheyLandInOneCell) {
    change("test:sand", [](ItemDefinition& sand) {
        sand.paramtype2 = ParamType2::leveled;
        sand.leveled = 1;
        sand.liquidtype = LiquidType::source;
    });
    set(SPOT.above(4), "test:stone");
    // The three nodes go into the same cell below the stone, one after the other. That works
    // because each one leaves the cell as soon as it is placed.
    for (int i = 0; i < 3; ++i) ann.place("test:sand", SPOT.above(4), DOWN);
    step(3);
    // The split between landed nodes and items is left open. Only the sum is fixed: 3 in, 3 out.
    EXPECT_EQ(count({SPOT, SPOT.above(3)}, "test:sand") + dropped_items()["test:sand"], 3);
}

TEST_F(FallingNodes, DoNotStartAboveAMapThatIsNotLoaded) {
    const Cell lowest = {9000, 0, 0};
    set(lowest, "test:sand");
    // Guards the premise: if the cell below were loaded, the refusal that follows would prove
    // nothing.
    ASSERT_TRUE(core().world.get_node(lowest.below()).is_ignore());
    EXPECT_FALSE(nodeupdate_single(core(), lowest));
}

TEST_F(FallingNodes, AFloatLandsOnALiquidAndStaysThere) {
    set(SPOT, "test:water");
    let_fall("test:snow", SPOT.above(2));
    EXPECT_EQ(node_at(SPOT), "test:water");
    EXPECT_EQ(node_at(SPOT.above()), "test:snow");
    // A further update must not start a new fall, or the snow would turn into an entity again each
    // time a neighbour changes.
    EXPECT_FALSE(nodeupdate_single(core(), SPOT.above()));
}

TEST_F(FallingNodes, LevelsMergeAndOnlyTheRestLandsOnTop) {
    World& world = core().world;
    set(SPOT, "test:snow");
    const int full = world.get_node_max_level(SPOT);
    // The resting snow has level 1 and the falling one full - 3, so together they make full - 2.
    // That fits in one cell, and nothing is left for the cell above.
    let_fall("test:snow", SPOT.above(3), full - 3);
    EXPECT_EQ(world.get_node_level(SPOT), full - 2);
    EXPECT_EQ(node_at(SPOT.above()), "air");

    // Now full - 2 plus 5 is full + 3: the lower cell is filled up and the remaining 3 land on top
    // of it.
    let_fall("test:snow", SPOT.above(3), 5);
    EXPECT_EQ(world.get_node_level(SPOT), full);
    EXPECT_EQ(world.get_node_level(SPOT.above()), 3);
    EXPECT_THAT(entities(), IsEmpty());
}

TEST_F(FallingNodes, KeepTheirNodeAcrossARestart) {
    set(SPOT.above(5), "test:sand", 9);
    // No step follows, so the sand is still in the air at the restart and can come back only from
    // what its entity saved.
    nodeupdate(core(), SPOT.above(5));
    restart();
    join("ann");
    step(3);
    EXPECT_EQ(node_at(SPOT), "test:sand");
    // The name alone is not enough: param2 must survive the save as well.
    EXPECT_EQ(node(SPOT).param2, 9);
}

TEST_F(FallingNodes, LoadFromABareNameAndVanishWhenItIsUnknown) {
    core().objects.add_entity(SPOT.above(), FALLING_NODE_ENTITY, "test:sand");
    core().objects.add_entity(SPOT.above(6), FALLING_NODE_ENTITY, "gone:sand");
    // The third entity has no saved data at all. Like the unknown name, it must vanish and not
    // land on top of the sand.
    core().objects.add_entity(SPOT.above(9), FALLING_NODE_ENTITY);
    step(3);
    EXPECT_EQ(node_at(SPOT), "test:sand");
    EXPECT_EQ(node_at(SPOT.above()), "air");
    EXPECT_THAT(entities(), IsEmpty());
}

// Breaking a node that holds items would destroy them, so the falling node breaks instead; one that
// is no longer known leaves nothing, as it would wherever it lands.
TEST_F(FallingNodes, ShatterOverANodeThatHoldsItems) {
    for (const auto& [falling, drops] : {std::pair("test:sand", 1), std::pair("gone:sand", 0)}) {
        SCOPED_TRACE(falling);
        set(SPOT, "test:torch", 1);
        // The item in the torch's inventory is what makes the difference: without it, falling sand
        // breaks a torch, as tested above.
        core().world.get_meta(SPOT).inventory().set_list("main", {stack("test:gem")});
        core().objects.add_entity(SPOT.above(3), FALLING_NODE_ENTITY, falling);
        step(3);
        EXPECT_EQ(node_at(SPOT), "test:torch");
        EXPECT_THAT(list_at(SPOT), ElementsAre("test:gem"));
        EXPECT_EQ(dropped_items()["test:sand"], drops);
        // Items left from the sand round would be counted again in the next round, which expects
        // none.
        for (const ObjectRef item : entities()) item.remove();
    }
}

TEST_F(FallingNodes, SlipOffAnEdge) {
    set(SPOT, "test:stone");
    // At x = 3.7 the nearest column is 4, although the sand still overlaps the stone in column 3.
    // It must come down beside the stone.
    spawn_falling_node(core(), {3.7, 3, 0}, core().items.node("test:sand"));
    step(2);
    EXPECT_EQ(node_at({4, 1, 0}), "test:sand");
}

using AttachedNodes = SampleGame;

TEST_F(AttachedNodes, DropWithTheNodeThatHoldsThem) {
    set(SPOT, "test:stone");
    set(SPOT.above(), "test:grass");
    set({2, 1, 0}, "test:torch", 2);
    set({4, 1, 0}, "test:torch", 1);
    // The torch at (2,1,0) has param2 2 and hangs on the side of the stone, so it drops. The one
    // at (4,1,0) has param2 1 and stands on the floor, so it stays.
    ann.dig(SPOT);
    EXPECT_THAT(dropped_items(), ElementsAre(Pair("test:grass", 1), Pair("test:torch", 1)));
    EXPECT_EQ(node_at({4, 1, 0}), "test:torch");
}

TEST_F(AttachedNodes, HoldOnToUnknownAndUnloadedNodes) {
    // With param2 7 the answer depends on the cell above: false while nothing is there, true once
    // it holds a node, even one whose name is not registered.
    const NodeRecord odd_torch = core().items.node("test:torch", 7);
    EXPECT_FALSE(check_attached_node(core(), SPOT, odd_torch));
    core().world.set_node(SPOT.above(), core().items.node("gone:ceiling"));
    EXPECT_TRUE(check_attached_node(core(), SPOT, odd_torch));
    // An unloaded support cell counts as holding, so that attached nodes do not drop just because
    // the map next to them is absent.
    EXPECT_TRUE(check_attached_node(core(), {9000, 0, 0}, odd_torch));
}

}  // namespace
}  // namespace tesselund::testing
