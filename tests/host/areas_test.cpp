// Areas that are kept loaded, brought in, or forgotten.
#include "tests/host/host_test.h"

namespace tesselund::testing {
namespace {

class Areas : public HostTest {
protected:
    // No player joins in these tests, so a block here runs only while something else keeps it
    // loaded.
    static constexpr Cell FAR = {500, 0, 0};

    void SetUp() override {
        begin([this](Core& core) {
            core.items.register_node("test:clock", {.on_timer = [this](Cell, double) {
                                         ++ticks;
                                         // Returning true starts the timer again, so the count
                                         // goes on for as long as the block runs.
                                         return true;
                                     }});
        });
    }
    int ticks = 0;
};

TEST_F(Areas, AForceloadedBlockRunsWithNobodyNearUntilItIsLetGo) {
    set(FAR, "test:clock");
    world().start_timer(FAR, 1);
    world().forceload_block(FAR);
    step(40);
    EXPECT_EQ(node_at(FAR), "test:clock");
    EXPECT_NEAR(ticks, 40, 1);
    world().forceload_block(FAR, false);
    step(40);
    // The count is taken after the wait, since the block may tick on for a while before it is
    // unloaded.
    const int left_at = ticks;
    step(10);
    EXPECT_EQ(ticks, left_at);
    EXPECT_TRUE(world().get_node(FAR).is_ignore());
}

TEST_F(Areas, AreBroughtInWithOneCallForEachBlockAndForgottenForGood) {
    std::vector<std::pair<EmergeAction, int>> calls;
    set(FAR, "test:stone");
    world().forceload_block(FAR);
    core().objects.add_entity(Position(FAR) + Vector{0, 1, 0}, "test:probe", "note");
    step(6);
    ASSERT_THAT(entities(), SizeIs(1));
    // The area runs from x = 500 to 516 and crosses the block border at 512, so two blocks report,
    // with 1 and then 0 remaining.
    ASSERT_TRUE(world().emerge_area(
        {FAR, FAR + Cell{16, 0, 0}},
        [&](Cell, EmergeAction action, int remaining) { calls.emplace_back(action, remaining); }));
    step(1);
    ASSERT_THAT(calls, SizeIs(2));
    EXPECT_EQ(std::pair(calls[0].second, calls[1].second), std::pair(1, 0));

    // The area names one cell, but its whole block goes, including the probe one cell higher.
    EXPECT_TRUE(world().delete_area(Area::around(FAR, 0)));
    load(Area::around(FAR, 0));
    EXPECT_EQ(node_at(FAR), "air");
    EXPECT_THAT(entities(), IsEmpty());
    step(6);
    // The restart shows that neither the stone nor the probe comes back from storage.
    restart();
    world().forceload_block(FAR);
    step();
    load(Area::around(FAR, 1));
    EXPECT_EQ(node_at(FAR), "air");
    EXPECT_THAT(entities(), IsEmpty());
}

}  // namespace
}  // namespace tesselund::testing
