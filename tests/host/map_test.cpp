/*
 * Drives the world through a running engine and checks what comes back, from node callbacks,
 * searches and paths to periodic rules, the clock, the edge of the map, heat and liquids. A test
 * starts the engine with begin, which takes a function that registers nodes and rules and a list
 * of settings; it then places nodes, lets time pass with step and reads the result. Callbacks
 * record into locals of the test that they capture by reference, so those locals must outlive the
 * steps that fire them.
 */
#include <fstream>
#include <numeric>

#include "tests/host/host_test.h"
#include "tests/support/map_faces.h"

namespace tesselund::testing {
namespace {

using Map = HostTest;

TEST_F(Map, AWriteRunsTheCallbacksInOrderAndAFailingOneStopsNothing) {
    Texts calls;
    begin([&](Core& core) {
        core.items.register_node(
            "test:loud", {.on_construct = [&](Cell) { calls.push_back("construct"); },
                          .on_destruct =
                              [&](Cell cell) {
                                  // The old node's metadata must still be readable at this point;
                                  // it is cleared only later in the write.
                                  calls.push_back(core.world.get_meta(cell).get_string("key"));
                                  // Thrown after the key is recorded, so the entries that follow
                                  // in the list show that the write went on.
                                  throw Error("oops");
                              },
                          .after_destruct =
                              [&](Cell, NodeRecord old) {
                                  calls.push_back(concat("after ", int(old.param2)));
                              }});
    });
    set({}, "test:loud", 3);
    meta({}).set_string("key", "still there");
    // Metadata and timer belong to the node, not to the cell: the second write clears both,
    // although it places a node of the same name.
    world().start_timer({}, 5);
    set({}, "test:loud");
    EXPECT_THAT(calls, ElementsAre("construct", "still there", "after 3", "construct"));
    EXPECT_THAT(take_errors(), ElementsAre("Error in on_destruct of module test: oops"));
    EXPECT_EQ(meta({}).get_string("key"), "");
    EXPECT_EQ(world().get_timer({}), std::nullopt);
    // Nothing has loaded a block this far out, so the write is turned down with false.
    EXPECT_FALSE(world().set_node({900, 0, 0}, "test:stone"));
}

TEST_F(Map, SearchesSeeAcrossBlocksAndCountUnloadedCellsAsIgnore) {
    begin();
    for (const Cell cell : {Cell{-3, 0, 0}, Cell{1, -1, 1}, Cell{0, 0, -4}})
        set(cell, "test:stone");
    const NodeSet stone = core().items.node_set({"test:stone"});
    // (1,-1,1) is nearer than (-3,0,0), and (0,0,-4) lies one cell past the reach of 3, so the
    // area search below leaves it out as well.
    EXPECT_EQ(world().find_node_near({}, 3, stone), (Cell{1, -1, 1}));
    EXPECT_THAT(world().find_nodes_in_area(Area::around({}, 3), stone),
                ElementsAre(Cell{-3, 0, 0}, Cell{1, -1, 1}));
    set({1, -1, 1}, "air");
    EXPECT_EQ(world().find_node_near({}, 2, stone), std::nullopt);
    // Of two as near, the first in the order of the blocks and their rows.
    for (const Cell cell : {Cell{2, 0, 0}, Cell{0, -2, 0}}) set(cell, "test:stone");
    // (0,-2,0) lies in the block below y = 0, which is searched before the block of (2,0,0), so it
    // wins although it was placed later.
    EXPECT_EQ(world().find_node_near({}, 4, stone), (Cell{0, -2, 0}));
    // Blocks are 16 cells wide, so y = 16 is the first cell of the next block up, which is not
    // loaded. The cells around it at y = 14 and 15 are in loaded blocks.
    EXPECT_EQ(world().find_node_near({8, 15, -8}, 1, core().items.node_set({"ignore"})),
              (Cell{8, 16, -8}));
    EXPECT_EQ(world().find_sight_blocker({-1, 0, 0}, {-5, 0, 0}), (Cell{-3, 0, 0}));
    // The same line one cell higher passes over the stone.
    EXPECT_EQ(world().find_sight_blocker({-1, 1, 0}, {-5, 1, 0}), std::nullopt);
    EXPECT_THROW(world().find_nodes_in_area(Area::around({}, 30000), stone), Error);
}

TEST_F(Map, APathGoesRoundAWallThatIsTooHighToJump) {
    begin();
    join("ann");
    fill({{-8, -1, -8}, {8, -1, 8}}, "test:stone");
    fill({{0, 0, -3}, {0, 1, 3}}, "test:stone");
    // A path includes its starting cell, so its steps are one fewer than its cells. No path
    // becomes an empty list and gives -1.
    const auto steps = [&](PathLimits limits) {
        return std::ssize(
                   world().find_path({-2, 0, 0}, {2, 0, 0}, limits).value_or(std::vector<Cell>())) -
               1;
    };
    // The wall spans z = -3 to 3 and is two high. Going round takes 4 steps along x and 4 out and
    // 4 back along z, 12 in all; going over takes 4, but needs both a jump and a drop of 2. The
    // last case fails because the way round reaches z = 4 or -4, past a search distance of 3.
    EXPECT_EQ(steps({16, 1, 2}), 12);
    EXPECT_EQ(steps({16, 2, 2}), 4);
    EXPECT_EQ(steps({16, 2, 1}), 12);
    EXPECT_EQ(steps({3, 1, 2}), -1);
}

TEST_F(Map, ASchematicTurnsItsNodesAndFillsOnlyAirUnlessForced) {
    begin();
    const std::string path = world_path() + "/bar";
    std::ofstream(path) << "size 3 1 1\nkey s test:slab\nkey F test:lamp force\nlayer\nssF\n";
    fill({{0, 0, 0}, {0, 0, 1}}, "test:stone");
    // The quarter turn lays the row "ssF" along z in reverse: F lands on z = 0, where force lets
    // it replace the stone, the middle s yields to the stone on z = 1, and the first s fills the
    // air on z = 2.
    world().place_schematic({}, path, Rotation::quarter);
    EXPECT_THAT((Texts{node_at({0, 0, 0}), node_at({0, 0, 1}), node_at({0, 0, 2})}),
                ElementsAre("test:lamp", "test:stone", "test:slab"));
    EXPECT_EQ(node({0, 0, 2}).param2, 1);
    EXPECT_THAT([&] { world().place_schematic({}, path + "x", Rotation::none); },
                ThrowsMessage<Error>(HasSubstr("barx")));
}

TEST_F(Map, APeriodicRuleKeepsToItsChanceItsNeighboursAndTheActiveBlocks) {
    std::vector<Cell> hits;
    int rare_hits = 0;
    begin([&](Core& core) {
        // Only the glass at x = -2 qualifies: the one at 3 is too far from the lamp and does not
        // count as its own neighbour, and the pair at 50 and 51 has neighbours but lies outside
        // the active blocks.
        core.rules.register_abm({.nodenames = {"test:glass"},
                                 .neighbors = {"test:lamp", "test:glass"},
                                 .neighbors_range = 2,
                                 .interval = 2,
                                 .chance = 1,
                                 .action = [&](Cell cell, NodeRecord, ObjectCounts counts) {
                                     hits.push_back(cell);
                                     EXPECT_EQ(std::pair(counts.in_block, counts.wider),
                                               std::pair(0, 1));
                                 }});
        core.rules.register_abm({.nodenames = {"test:stone"},
                                 .interval = 0.1,
                                 .chance = 20,
                                 .action = [&](Cell, NodeRecord, ObjectCounts) { ++rare_hits; }});
    });
    join("ann");
    for (const Cell cell : {Cell{-2, 0, 0}, Cell{3, 0, 0}, Cell{50, 0, 0}, Cell{51, 0, 0}})
        set(cell, "test:glass");
    set({}, "test:lamp");
    fill({{0, -10, 0}, {9, -1, 9}}, "test:stone");
    step(4);
    EXPECT_THAT(hits, ElementsAre(Cell{-2, 0, 0}, Cell{-2, 0, 0}));
    // 1000 stones over 40 intervals of 0.1 seconds, at a chance of 1 in 20, give 2000 hits on
    // average. The margin of 150 is a little over three standard deviations.
    EXPECT_NEAR(rare_hits, 1000 * 40 / 20, 150);
}

// Each block has its own moment in the interval, so that no step does all the work.
TEST_F(Map, APeriodicRuleRunsOnceAnIntervalOnEachBlockAndSpreadsItsWork) {
    constexpr int STEPS_A_RUN = 40;  // Two seconds.
    int now = 0;
    std::map<Cell, std::vector<int>> runs;
    std::map<int, int> runs_in_step;
    begin([&](Core& core) {
        core.rules.register_abm({.nodenames = {"test:stone"},
                                 .interval = 2,
                                 .chance = 1,
                                 .action = [&](Cell cell, NodeRecord, ObjectCounts) {
                                     runs[cell].push_back(now);
                                     ++runs_in_step[now];
                                 }});
    });
    join("ann");
    const Area blocks = Area::around({}, 2);
    blocks.for_each([&](Cell block) {
        set({block.x * BLOCK_SIZE, block.y * BLOCK_SIZE, block.z * BLOCK_SIZE}, "test:stone");
    });
    // The loop counts in the variable that the rule's action captured, so each run is recorded
    // under the step it happened in.
    for (now = 0; now < 3 * STEPS_A_RUN; ++now) step(0.05);

    ASSERT_EQ(runs.size(), std::size_t(blocks.volume()));
    for (const auto& [cell, steps] : runs) {
        ASSERT_EQ(steps.size(), 3u) << to_text(cell);
        EXPECT_LT(steps[0], STEPS_A_RUN) << to_text(cell);
        EXPECT_EQ(steps[1] - steps[0], STEPS_A_RUN) << to_text(cell);
        EXPECT_EQ(steps[2] - steps[1], STEPS_A_RUN) << to_text(cell);
    }
    // 125 blocks over 40 steps make a share of 4, so a step may hold up to 16 runs. Without
    // spreading, one step would hold all 125.
    const int share = int(blocks.volume()) / STEPS_A_RUN + 1;
    for (const auto& [step, count] : runs_in_step) EXPECT_LE(count, 4 * share) << step;
}

TEST_F(Map, ABlockThatComesBackCatchesUpOnRulesAndTimers) {
    std::map<std::string, int> hits;
    std::vector<double> elapsed;
    begin([&](Core& core) {
        for (const bool catch_up : {true, false}) {
            core.rules.register_abm({.nodenames = {"test:stone"},
                                     .interval = 1,
                                     .chance = 50,
                                     .catch_up = catch_up,
                                     .action = [&hits, catch_up](Cell, NodeRecord, ObjectCounts) {
                                         ++hits[to_text(catch_up)];
                                     }});
        }
        core.rules.register_lbm(
            {"test:loaded", {"test:clock"}, [&](Cell, NodeRecord) { ++hits["loaded"]; }});
        core.items.register_node("test:clock", {.on_timer = [&](Cell, double seconds) {
                                     elapsed.push_back(seconds);
                                     // True starts the timer again with its 3 seconds, false ends
                                     // it, so it fires exactly twice.
                                     return elapsed.size() < 2;
                                 }});
    });
    const Player ann = join("ann");
    fill({{0, 1, 0}, {9, 1, 9}}, "test:stone");
    set({}, "test:clock");
    world().start_timer({}, 3);
    ann.go({1000, 0, 0});
    step(60);
    EXPECT_TRUE(world().get_node({}).is_ignore());
    ann.go({});
    // Checked before the next long step, while only the catch-up can have hit. Sixty missed
    // intervals outweigh a chance of 1 in 50, so each of the 100 stones is hit once; the rule
    // without catch-up has no entry at all.
    EXPECT_THAT(hits, ElementsAre(Pair("loaded", 1), Pair("true", 100)));
    step(10);
    EXPECT_THAT(elapsed, ElementsAre(60.05, 3));
}

TEST_F(Map, DelayedCallsKeepTheirTimeAndTheDayTurns) {
    begin({}, {{"time_speed", "no number"}});
    Texts calls;
    core().time.after(0.1, [&] {
        calls.push_back("first");
        // A call made from within a delayed call waits for the next step even with a delay of 0,
        // so it is absent from the list checked below.
        core().time.after(0, [&] { calls.push_back("next step"); });
    });
    core().time.after(0.1, [&] { calls.push_back("second"); });
    step(0.05);
    EXPECT_THAT(calls, IsEmpty());
    step(0.05);
    EXPECT_THAT(calls, ElementsAre("first", "second"));
    // Brings the total to 900 seconds, enough to pass midnight once at the speed that applies when
    // time_speed cannot be read.
    step(899.9);
    EXPECT_EQ(core().time.get_day_count(), 1);
    EXPECT_NEAR(core().time.get_timeofday(), 2.0 / 24, 1e-9);
}

TEST_F(Map, AThinAreaIsTooLargeWhereItWouldTakeTooManyChunks) {
    begin({}, {{"mg_name", "biomes"}});
    // The line has only 62001 cells but crosses 776 chunks of 80. The flat square below has over a
    // million cells yet touches just 14 by 14 chunks, 196 in all, and is accepted.
    const Area line = {{0, 0, -MAP_LIMIT}, {0, 0, MAP_LIMIT}};
    ASSERT_FALSE(world().emerge_area(line, {}));
    EXPECT_THAT([&] { load(line); }, ThrowsMessage<Error>(HasSubstr("too large")));
    EXPECT_TRUE(world().emerge_area({{}, {1023, 0, 1023}}, {}));
}

// The blocks at the edge hold cells beyond it too, from 7 past the edge above to 8 below.
TEST_F(Map, EndsAtItsEdgeWhereItReadsAndActsAsNotLoaded) {
    begin();
    const NodeSet air = core().items.node_set({"air"});
    const NodeSet unloaded = core().items.node_set({"ignore"});
    const NodeRecord stone = core().items.node("test:stone");
    for (const Cell beyond :
         {Cell{MAP_LIMIT + 1, 0, 0}, Cell{0, MAP_LIMIT + 7, 0}, Cell{0, 0, MAP_LIMIT + 1},
          Cell{-MAP_LIMIT - 1, 0, 0}, Cell{0, -MAP_LIMIT - 8, 0}, Cell{0, 0, -MAP_LIMIT - 1}}) {
        SCOPED_TRACE(pos_to_string(beyond));
        // The cell of the map nearest to the one beyond it.
        const Cell inside = {std::clamp(beyond.x, -MAP_LIMIT, MAP_LIMIT),
                             std::clamp(beyond.y, -MAP_LIMIT, MAP_LIMIT),
                             std::clamp(beyond.z, -MAP_LIMIT, MAP_LIMIT)};
        const Area between = Area::between(inside, beyond);
        // One cell wider on each side, so the searches and the voxel buffer below cover cells on
        // both sides of the edge.
        const Area around = {between.min - Cell{1, 1, 1}, between.max + Cell{1, 1, 1}};
        load(around.overlap(MAP_AREA));
        EXPECT_EQ(node_at(inside), "air");
        EXPECT_EQ(world().get_node(beyond).name(), "ignore");
        // It is no land that is still to load: the read that answers nothing where the map is not
        // loaded answers there, and the sky shines above the map and nothing beside or below.
        const std::optional<NodeRecord> read = world().get_node_or_nil(beyond);
        EXPECT_TRUE(read && read->is_ignore());
        EXPECT_EQ(world().get_node_light(beyond, NOON), beyond.y > MAP_LIMIT ? 15 : 0);
        EXPECT_FALSE(world().set_node(beyond, stone));
        EXPECT_FALSE(world().swap_node(beyond, stone));
        world().start_timer(beyond, 1);
        EXPECT_EQ(world().get_timer(beyond), std::nullopt);
        EXPECT_EQ(world().edit_metadata(beyond), nullptr);
        EXPECT_FALSE(core().objects.add_entity(beyond, "test:probe"));

        const std::vector<Cell> open = world().find_nodes_in_area(around, air);
        EXPECT_EQ(open.size(), around.overlap(MAP_AREA).volume());
        EXPECT_THAT(world().find_nodes_in_area(around, unloaded), IsEmpty());
        EXPECT_EQ(world().find_node_near(inside, 1, unloaded), std::nullopt);

        VoxelBuffer voxels = world().read_voxels(around);
        EXPECT_EQ(voxels.get(beyond), CONTENT_IGNORE);
        // Stone is written to the whole buffer, but only the cells inside the map may take it.
        std::ranges::fill(voxels.ids, stone.id());
        world().write_voxels(voxels);
        EXPECT_EQ(node_at(inside), "test:stone");
        EXPECT_EQ(world().get_node(beyond).name(), "ignore");
    }
    // What falls onto the floor of the map lands on it.
    join("ann").go({0, -MAP_LIMIT, 12});
    // The loop left stone around x = 0, z = 0, so the body falls at z = 10, where only the edge
    // itself can stop it. The lowest cell ends at -MAP_LIMIT - 0.5, and the body rests 0.3 above
    // that.
    const ObjectRef body = core().objects.add_entity({0, -MAP_LIMIT + 1, 10}, "test:probe");
    body.set_acceleration({0, -10, 0});
    step(2);
    EXPECT_NEAR(body.get_pos().y, -MAP_LIMIT - 0.2, 1e-9);
    EXPECT_EQ(body.get_velocity().y, 0);
}

TEST_F(Map, DeletingAnAreaOutsideItFails) {
    begin();
    EXPECT_FALSE(world().delete_area(Area::around({2 * MAP_LIMIT, 0, 0}, 1)));
}

TEST_F(Map, ADayIsCountedOnceHoweverCloseToMidnightAStepEnds) {
    begin({}, {{"time_speed", "0"}});
    core().time.set_timeofday(0);
    // The greatest double below 1, so close to midnight that rounding could carry it into the next
    // day. With time_speed at 0 the step adds no time of its own.
    core().time.set_timeofday(std::nextafter(1.0, 0.0));
    step(1);
    EXPECT_EQ(core().time.get_day_count(), 1);
}

TEST_F(Map, HeatComesFromTheClimateOrAHotNodeAndMeltsWhatLiesOpen) {
    begin(
        [](Core& core) {
            core.items.register_node("test:ice", {.melt = "test:glass", .groups = {{"melt", 3}}});
            core.items.register_node("test:coals", {.groups = {{"hot", 40}}});
        },
        {{"weather", "true"}, {"void_heat", "-5"}, {"active_block_range", "0"}});
    join("ann");
    set({1, 0, 0}, "test:ice");
    set({5, 0, 0}, "test:ice");
    set({6, 0, 0}, "test:coals");
    // The coals warm the ice beside them to 20, above its melting point of 3, while the ice five
    // cells away stays at the climate's -5.
    EXPECT_EQ(std::pair(world().get_heat({1, 0, 0}), world().get_heat({5, 0, 0})),
              std::pair(-5.0, 20.0));
    for (int run = 0; run < 400; ++run) engine().step(10);
    EXPECT_EQ(node_at({1, 0, 0}), "test:ice");
    EXPECT_EQ(node_at({5, 0, 0}), "test:glass");
}

class Liquids : public HostTest {
protected:
    // Open at the top, so that water can be placed and fall within it.
    static constexpr Area ROOM = {{-10, 0, -10}, {10, 5, 10}};

    void begin_with_floor(bool real) {
        begin(
            [](Core& core) {
                core.items.register_node("test:weed",
                                         {.walkable = false, .groups = {{"drop_by_liquid", 1}}});
            },
            {{"liquid_real", to_text(real)}});
        join("ann");
        // Stone fills the room and a shell around it, then air clears the room: a floor and four
        // walls as high as the room remain.
        fill({ROOM.min - Cell{1, 1, 1}, ROOM.max + Cell{1, 0, 1}}, "test:stone");
        fill(ROOM, "air");
    }
    // Lists the levels in the fixed order of the area's cells, so that two lists compare cell by
    // cell.
    std::vector<int> levels() {
        std::vector<int> all;
        ROOM.for_each([&](Cell cell) { all.push_back(world().get_node_level(cell)); });
        return all;
    }
    void expect_at_rest() {
        const std::vector<int> before = levels();
        step(0.25);
        EXPECT_EQ(levels(), before);
    }
};

TEST_F(Liquids, FallSpreadWashAwayAndDryUpWithTheirSource) {
    begin_with_floor(false);
    set({3, 0, 0}, "test:weed");
    set({0, 3, 0}, "test:water");
    step(0.5);
    // Restarts while the water is still on its way, so the flow has to carry on from what was
    // saved.
    restart();
    join("ann");
    step(10);
    expect_at_rest();
    // The water falls to the floor and loses one level with each cell: 1 is left at x = 7 and
    // nothing at x = 8.
    EXPECT_EQ(world().get_node_level({7, 0, 0}), 1);
    EXPECT_EQ(node_at({8, 0, 0}), "air");
    EXPECT_THAT(dropped_items(), ElementsAre(Pair("test:weed", 1)));
    set({0, 3, 0}, "air");
    step(10);
    EXPECT_EQ(count(ROOM, "test:flow") + count(ROOM, "test:water"), 0);
}

TEST_F(Liquids, ThatAreRealLevelOutAndKeepTheirAmount) {
    begin_with_floor(true);
    fill({{0, 2, 0}, {1, 3, 1}}, "test:water");
    // The return value is what did not fit. The cell is already full at 8, so all 5 come back, and
    // only compression lets it take the 20.
    EXPECT_EQ(world().add_node_level({0, 2, 0}, 5), 5);
    EXPECT_EQ(world().add_node_level({0, 2, 0}, 20, Compress::yes), 0);
    step(30);
    expect_at_rest();
    const std::vector<int> all = levels();
    EXPECT_EQ(std::accumulate(all.begin(), all.end(), 0), 8 * 8 + 20);
    // Levelled out, the water is one layer of flowing nodes on the floor, with no source left.
    EXPECT_EQ(count({ROOM.min.above(), ROOM.max}, "test:flow") + count(ROOM, "test:water"), 0);
}

// Beyond the edge a liquid finds no room and no feed: it spreads and dries as it does by a wall.
TEST_F(Liquids, FlowAtTheEdgeOfTheMapAsTheyDoByAWall) {
    constexpr int REACH = 9;
    begin();
    join("ann");
    for (const MapFace& face : MAP_FACES) {
        SCOPED_TRACE(face.name);
        // Far enough inland that the two pools, each compared within 9 cells, cannot meet.
        const Cell edge = face.edge(), inland = face.inland(4 * REACH);
        for (const Cell source : {edge, inland}) {
            load(Area::around(source, REACH + 1).overlap(MAP_AREA));
            for (const Cell out : {face.out, DOWN}) {
                // Builds the wall and the floor inland. Where the edge of the map takes their
                // place the overlap is empty, and nothing is built.
                const Area wall = MapFace{"", out}.beyond(source, REACH).overlap(MAP_AREA);
                if (!wall.is_empty()) fill(wall, "test:stone");
            }
            set(source, "test:water");
        }
        const auto levels = [&](Cell source) {
            std::vector<int> all;
            Area::around({}, REACH).for_each([&](Cell offset) {
                const Cell cell = source + offset;
                // Cells outside the map count as 0, to match the stone that stands in their place
                // inland.
                all.push_back(is_in_map(cell) ? world().get_node_level(cell) : 0);
            });
            return all;
        };
        step(10);
        EXPECT_EQ(levels(edge), levels(inland));
        const Area pool = Area::around(edge, REACH).overlap(MAP_AREA);
        // Two dry pools would be equal as well, so this makes sure that the water has spread.
        EXPECT_GT(count(pool, "test:flow"), 40);
        set(edge, "air");
        set(inland, "air");
        step(10);
        EXPECT_EQ(count(pool, "test:flow"), 0);
        EXPECT_EQ(levels(edge), levels(inland));
    }
}

}  // namespace
}  // namespace tesselund::testing
