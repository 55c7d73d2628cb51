#include "tests/host/host_test.h"

namespace tesselund::testing {
namespace {

class Light : public HostTest {
protected:
    // The light at noon by its definition: raise every cell from its neighbours until none changes.
    // The sun shines into the top of the area, and nothing else comes in.
    std::vector<int> light_by_definition(Area area) {
        const VoxelBuffer voxels = world().read_voxels(area);
        std::vector<int> light(voxels.ids.size());
        for (bool changed = true; std::exchange(changed, false);) {
            for (int y = area.max.y; y >= area.min.y; --y) {
                Area{{area.min.x, y, area.min.z}, {area.max.x, y, area.max.z}}.for_each(
                    [&](Cell cell) {
                        const NodeDefinition& node = *core().items.content(voxels.get(cell)).node;
                        int level = node.light_source;
                        for (const Cell face : FACES) {
                            const int beside = area.contains(cell + face)
                                                   ? light[area.index(cell + face)]
                                               : face == UP ? 15
                                                            : 0;
                            const bool is_sunbeam =
                                face == UP && beside == 15 && node.sunlight_propagates;
                            if (node.paramtype == ParamType::light)
                                level = std::max(level, is_sunbeam ? 15 : beside - 1);
                        }
                        changed |= std::exchange(light[area.index(cell)], level) != level;
                    });
            }
        }
        return light;
    }
};

TEST_F(Light, AfterAnyChangesIsWhatItWouldBeFromScratch) {
    // A stone well around the corner of eight blocks, so that only the sun above comes in.
    const Area well = Area::around({}, 7);
    begin();
    fill({well.min - Cell{1, 1, 1}, well.max + Cell{1, 0, 1}}, "test:stone");
    Random random(5);
    const Texts nodes = {"air",        "air",        "air",        "test:stone",
                         "test:stone", "test:glass", "test:leaves"};
    for (int round = 0; round < 30; ++round) {
        for (int change = random.between(1, 6); change > 0; --change) {
            const Cell at = {random.between(-7, 7), random.between(-7, 6), random.between(-7, 7)};
            const Area inside = {well.min, well.max.below()};
            const int reach = random.between(0, 4);
            fill(Area::around(at, reach).overlap(inside), random.pick(nodes));
            if (random.one_in(3)) set(at, "test:lamp");
        }
        // The lid has one hole, whose sunbeam hides the lamps' light from the sky above it.
        set({0, 7, 0}, round % 4 ? "air" : "test:stone");
        if (round % 7 == 6) restart();
        load(well);
        const std::vector<int> expected = light_by_definition(well);
        well.for_each([&](Cell cell) {
            if (!HasFailure()) {
                EXPECT_EQ(world().get_node_light(cell, NOON), expected[well.index(cell)])
                    << "round " << round << " at " << pos_to_string(cell);
            }
        });
    }
}

TEST_F(Light, OfTheSunFadesAtNightAndALampsDoesNot) {
    begin();
    set({0, 0, 0}, "test:lamp");
    EXPECT_EQ(world().get_node_light({2, 0, 0}), 15);
    EXPECT_EQ(world().get_node_light({2, 0, 0}, 0), 10);
    EXPECT_EQ(world().get_node_light({15, 15, 15}, 0), 2);
    EXPECT_EQ(world().get_node_light({500, 0, 0}), std::nullopt);
}

TEST_F(Light, RemembersARoofThatIsNotLoaded) {
    begin();
    load({{0, 0, 0}, {15, 15, 15}});
    fill({{0, 20, 0}, {15, 20, 15}}, "test:stone");
    restart();
    load({{0, 0, 0}, {15, 15, 15}});
    EXPECT_EQ(world().get_node_light({8, 8, 8}), 0);
}

// Past the map's edge light only falls, straight down, as the sky above the map does: neither the
// sun that comes down beside the floor nor a lamp on it finds a way round into a closed cell there.
TEST_F(Light, GoesNoWayRoundThroughTheCellsBeyondTheEdge) {
    begin();
    const int floor = -MAP_LIMIT;
    fill({{-4, floor, -4}, {4, floor + 2, 4}}, "test:stone");
    set({3, floor, 0}, "air");
    EXPECT_EQ(world().get_node_light({3, floor, 0}, NOON), 0);
    set({0, floor, 0}, "test:lamp");
    EXPECT_EQ(world().get_node_light({3, floor, 0}, 0), 0);
    EXPECT_EQ(world().get_node_light({5, floor, 0}, NOON), 15);
    load({{0, MAP_LIMIT, 0}, {0, MAP_LIMIT, 0}});
    EXPECT_EQ(world().get_node_light({0, MAP_LIMIT, 0}, NOON), 15);
}

// A lamp of its level in the player's cell, one less for each node on the way, walls in the way.
TEST_F(Light, OfAnItemInTheHandFollowsThePlayerAndGoesWithTheItemOrThePlayer) {
    begin([](Core& core) {
        core.items.register_craftitem("test:candle", {.groups = {{"wield_light", 13}}});
        core.items.register_craftitem("test:star", {.groups = {{"wield_light", 99}}});
    });
    // A dark room of 9 by 3 by 3, and a wall across it at x = 2.
    fill({{-5, -1, -2}, {5, 3, 2}}, "test:stone");
    fill({{-4, 0, -1}, {4, 2, 1}}, "air");
    fill({{2, 0, -1}, {2, 2, 1}}, "test:stone");
    const auto light = [&](Cell cell) { return world().get_node_light(cell).value_or(-1); };
    const Player ann = join("ann");
    ann.go({0, 0, 0});
    EXPECT_EQ(light({0, 0, 0}), 0);

    ann.hold("test:candle");
    for (const auto& [cell, level] : std::vector<std::pair<Cell, int>>{
             {{0, 0, 0}, 13}, {{1, 1, 1}, 10}, {{-4, 2, 1}, 6}, {{2, 0, 0}, 0}, {{3, 0, 0}, 0}})
        EXPECT_EQ(light(cell), level) << pos_to_string(cell);

    ann.go({-3, 0, 0});
    EXPECT_EQ(light({0, 0, 0}), 10);
    EXPECT_EQ(light({-1, 0, 0}), 11);
    // Round a new wall, as a lamp's light would go.
    set({-2, 0, 0}, "test:stone");
    EXPECT_EQ(light({-1, 0, 0}), 9);

    ann.wield(1);
    EXPECT_EQ(light({-3, 0, 0}), 0);
    ann.wield(0);
    EXPECT_EQ(light({-3, 0, 0}), 13);
    ann.hold("test:star");
    EXPECT_EQ(light({-3, 0, 0}), 14);
    ann.leave();
    EXPECT_EQ(light({-3, 0, 0}), 0);
}

}  // namespace
}  // namespace tesselund::testing
