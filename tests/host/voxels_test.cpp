// The bulk voxel buffer: one read, changes in memory, one write back.
#include "tests/host/host_test.h"

namespace tesselund::testing {
namespace {

class Voxels : public HostTest {
protected:
    void SetUp() override {
        begin([this](Core& core) {
            // Construction and destruction add to the same counter, so one zero later rules out
            // both.
            core.items.register_node("test:loud", {.on_construct = [this](Cell) { ++calls; },
                                                   .on_destruct = [this](Cell) { ++calls; }});
        });
        join("ann");
    }
    ContentId id(std::string_view name) { return core().items.content_id(name); }

    int calls = 0;
};

TEST_F(Voxels, AreReadAcrossBlocksAndWrittenBackWithoutCallbacks) {
    // Reaches across 0 on all three axes, so the 7 x 7 x 7 cells are spread over eight blocks.
    const Area room = {{-3, -3, -3}, {3, 3, 3}};
    set({-3, 2, -3}, "test:loud");
    set({3, -3, 3}, "test:box");
    meta({3, -3, 3}).set_string("kept", "yes");
    world().start_timer({3, -3, 3}, 50);
    set({0, 0, 0}, "test:box");
    meta({0, 0, 0}).set_string("kept", "no");
    world().start_timer({0, 0, 0}, 50);
    // Placing the loud node above has already run its callback; only calls made by the bulk write
    // should count.
    calls = 0;

    VoxelBuffer voxels = world().read_voxels(room);
    EXPECT_EQ(voxels.get({-3, 2, -3}), id("test:loud"));
    EXPECT_EQ(voxels.get({3, -3, 3}), id("test:box"));
    EXPECT_EQ(voxels.get({3, 3, 4}), CONTENT_IGNORE);
    voxels.set({-3, 2, -3}, CONTENT_AIR);
    voxels.set({0, 0, 0}, id("test:glass"));
    // In a buffer, ignore means "leave this cell alone": the map still has air there afterwards.
    voxels.set({1, 1, 1}, CONTENT_IGNORE);
    for (int x = room.min.x; x <= room.max.x; ++x) {
        for (int z = room.min.z; z <= room.max.z; ++z) voxels.set({x, 3, z}, id("test:stone"), 0);
    }
    voxels.set({2, -1, 2}, id("test:slab"), 3);
    world().write_voxels(voxels);

    EXPECT_EQ(calls, 0);
    EXPECT_EQ(node_at({-3, 2, -3}), "air");
    EXPECT_EQ(node_at({1, 1, 1}), "air");
    EXPECT_EQ(node({2, -1, 2}).param2, 3);
    // The box was written back with the content it had, so its metadata and timer stay. The box at
    // the origin became glass and loses both.
    EXPECT_EQ(std::pair(meta({3, -3, 3}).get_string("kept"), world().get_timer({3, -3, 3})),
              std::pair(std::string("yes"), std::optional<double>(50)));
    EXPECT_EQ(std::pair(meta({0, 0, 0}).get_string("kept"), world().get_timer({0, 0, 0})),
              std::pair(std::string(), std::optional<double>()));
    // The new roof shades the room at once, and it lasts.
    EXPECT_LT(world().get_node_light({0, 2, 0}, NOON), 15);
    // Passes the save due at 5 seconds, so the bulk write must have marked its blocks as changed
    // to be found after the crash. The roof is 7 x 7 = 49 stones.
    step(6);
    crash();
    restart();
    EXPECT_EQ(count({{-3, 3, -3}, {3, 3, 3}}, "test:stone"), 49);
    EXPECT_EQ(node_at({0, 0, 0}), "test:glass");
    EXPECT_EQ(world().get_timer({0, 0, 0}), std::nullopt);
}

TEST_F(Voxels, OutsideTheLoadedMapReadAsIgnoreAndAreNotWritten) {
    const Area far = {{-2000, 0, 0}, {-1990, 0, 0}};
    VoxelBuffer voxels = world().read_voxels(far);
    EXPECT_EQ(voxels.get({-1995, 0, 0}), CONTENT_IGNORE);
    voxels.set({-1995, 0, 0}, id("test:stone"));
    world().write_voxels(voxels);
    // Loading the area only now shows that the write was dropped and not kept for later.
    load(far);
    EXPECT_EQ(node_at({-1995, 0, 0}), "air");
}

}  // namespace
}  // namespace tesselund::testing
