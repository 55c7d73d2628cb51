/*
 * Places and digs panes and their neighbours, then compares the resulting node name and param2
 * with the shape expected. A pane with at most one joined side, or two opposite ones, is flat and
 * turned by param2, while a corner or three sides give the joined node. Later tests carry a world
 * over a restart, or build at the edge of a block or of the map, where a neighbour may be unloaded
 * or absent.
 */
#include "tesselund/games5/default/mods/xpanes/xpanes.h"

#include "tesselund/games5/default/mods/default/default.h"
#include "tests/support/game_test.h"

namespace tesselund::testing {
namespace {

constexpr Cell FLOOR = {5, 4, 5}, PANE = FLOOR.above();
constexpr Cell EAST = {1, 0, 0}, WEST = {-1, 0, 0}, NORTH = {0, 0, 1}, SOUTH = {0, 0, -1};

class Panes : public GameTest {
protected:
    // After a stop this opens the same world again, so a test can prepare nodes under other
    // modules first.
    Player play(std::function<void(Core&)> more = [](Core&) {}) {
        start({default_::module(), xpanes::module(), test_module(std::move(more))});
        set(FLOOR, "default:stone");
        return join("ann");
    }
    std::string at(Cell cell) { return concat(node_at(cell), " ", node(cell).param2); }
};

TEST_F(Panes, TakeTheirShapeFromTheirNeighbours) {
    const Player ann = play();
    ann.go(PANE + scaled(EAST, 3));
    // Dirt joins nothing, so two sides of it still leave the pane flat. A single neighbour shows
    // in param2: north gives 1, west 0 and east 2.
    const struct {
        const char* neighbour;
        std::vector<Cell> sides;
        const char* shape;
    } cases[] = {{"default:dirt", {NORTH, EAST}, "xpanes:pane_flat 3"},
                 {"default:stone", {NORTH}, "xpanes:pane_flat 1"},
                 {"default:wood", {WEST}, "xpanes:pane_flat 0"},
                 {"default:tree", {EAST}, "xpanes:pane_flat 2"},
                 {"default:stone", {NORTH, SOUTH}, "xpanes:pane_flat 3"},
                 {"xpanes:bar_flat", {EAST, WEST}, "xpanes:pane_flat 0"},
                 {"default:stone", {NORTH, WEST}, "xpanes:pane 0"},
                 {"default:stone", {NORTH, EAST, SOUTH}, "xpanes:pane 0"}};
    for (const auto& c : cases) {
        // The box is centred one cell above the pane and so covers heights 5 to 7: it clears the
        // pane and its sides but spares the floor at 4.
        fill(Area::around(PANE.above(), 1), "air");
        for (const Cell side : c.sides) set(PANE + side, c.neighbour);
        ann.place("xpanes:pane_flat", FLOOR);
        EXPECT_EQ(at(PANE), c.shape);
        EXPECT_EQ(ann.wielded(), "");
    }
}

TEST_F(Panes, FollowWhatIsPlacedAndDugBesideThem) {
    const Player ann = play();
    set(PANE, "xpanes:pane_flat");
    ann.place("default:wood 3", PANE, NORTH);
    ann.place(PANE, EAST);
    EXPECT_EQ(at(PANE), "xpanes:pane 0");
    ann.dig(PANE + EAST);
    EXPECT_EQ(at(PANE), "xpanes:pane_flat 1");

    // With the wood to the north still there, this makes a corner again, so the dig below shows
    // that a joined pane yields the flat item.
    ann.place(PANE, WEST);
    ann.dig(PANE);
    EXPECT_EQ(ann.count("xpanes:pane_flat"), 1);
}

TEST_F(Panes, OfOneShapeOnlyAreLeftAlone) {
    const Player ann = play([](Core& core) {
        // The grille is in the group but has no second shape, so the pane joins it while the
        // grille itself must stay as it is.
        core.items.register_node("test:grille", {.groups = {{"pane", 1}}});
    });
    set(PANE + NORTH, "test:grille");
    ann.place("xpanes:pane_flat", FLOOR);
    EXPECT_EQ(at(PANE), "xpanes:pane_flat 1");
    EXPECT_EQ(node_at(PANE + NORTH), "test:grille");
}

TEST_F(Panes, OfAnOlderWorldAreReshapedOnLoading) {
    // The old node is registered without the xpanes module; the leading colon is not part of its
    // name.
    start({test_module([](Core& core) { core.items.register_node(":xpanes:bar_15", {}); })});
    for (const Cell cell : {PANE, PANE + NORTH, PANE + EAST}) set(cell, "xpanes:bar_15");
    stop();
    play();
    step();
    // The corner has two neighbours and becomes the joined bar; the other two have one each, to
    // the south and to the west.
    EXPECT_EQ(at(PANE), "xpanes:bar 0");
    EXPECT_EQ(at(PANE + NORTH), "xpanes:bar_flat 3");
    EXPECT_EQ(at(PANE + EAST), "xpanes:bar_flat 0");
}

TEST_F(Panes, KeepTheirJointsWithWhatIsNotLoadedYet) {
    const Player ann = play();
    // Blocks are 16 cells wide, and 335 is 21 * 16 - 1, so the eastern neighbour lies in the next
    // block.
    const Cell edge = {335, 5, 5};
    for (const Cell side : {DOWN, EAST, NORTH}) set(edge + side, "default:stone");
    ann.place("xpanes:pane_flat", edge.below());
    restart();
    load({edge, edge});
    step();
    // Were the neighbour loaded after all, the check below would prove nothing.
    ASSERT_TRUE(core().world.get_node(edge + EAST).is_ignore());
    EXPECT_EQ(at(edge), "xpanes:pane 0");
}

TEST_F(Panes, JoinNothingBeyondTheEdgeOfTheMap) {
    const Player ann = play();
    const Cell end = {MAP_LIMIT, 5, 5};
    for (const Cell under : {end.below(), (end + NORTH).below()}) set(under, "default:stone");
    set(end, "xpanes:pane");
    // The new stone makes the pane look at its sides again. Only the north one joins; a joint
    // beyond the map would have kept it a corner.
    ann.place("default:stone", (end + NORTH).below());
    EXPECT_EQ(at(end), "xpanes:pane_flat 1");
}

}  // namespace
}  // namespace tesselund::testing
