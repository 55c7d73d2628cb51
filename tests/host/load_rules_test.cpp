// A load-time rule runs on each load of a stored block, and finds the block as it was saved: a rule
// that arms only the nodes saved without a timer keeps the others' timers and what they catch up.
#include "tests/host/host_test.h"

namespace tesselund::testing {
namespace {

using LoadRules = HostTest;

TEST_F(LoadRules, SeeTheSavedTimersAndLeaveTheCatchUpToThem) {
    std::vector<double> fired;
    int runs = 0;
    begin([&](Core& core) {
        core.items.register_node("test:seed", {.on_timer = [&](Cell, double elapsed) {
                                     fired.push_back(elapsed);
                                     return false;
                                 }});
        core.rules.register_lbm({"test:arm", {"test:seed"}, [&](Cell cell, NodeRecord) {
                                     ++runs;
                                     if (!core.world.get_timer(cell))
                                         core.world.start_timer(cell, 1000);
                                 }});
    });
    const Player ann = join("ann");
    set({}, "test:seed");
    world().start_timer({}, 100);
    set({1, 0, 0}, "test:seed");
    for (int round = 0; round < 2; ++round) {
        ann.go({1000, 0, 0});
        step(500);
        ann.go({});
        step(0.05);
    }
    EXPECT_EQ(runs, 4);
    EXPECT_THAT(fired, ElementsAre(500.05));
    EXPECT_NEAR(world().get_timer({1, 0, 0}).value_or(0), 500, 1);
}

}  // namespace
}  // namespace tesselund::testing
