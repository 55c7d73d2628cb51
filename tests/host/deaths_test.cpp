// Each death is one death: its hooks run once, and a respawn ends it.
#include "tests/host/host_test.h"

namespace tesselund::testing {
namespace {

using Deaths = HostTest;

TEST_F(Deaths, EachDeathRunsTheHooksOnceAndARespawnEndsIt) {
    int deaths = 0;
    begin([&](Core& core) { core.hooks.on_dieplayer.add([&](ObjectRef) { ++deaths; }); });
    const Player ann = join("ann");
    set({}, "test:stone");
    // The second round shows that a respawn makes the player able to die, and be counted, again.
    for (int death = 1; death <= 2; ++death) {
        ann.go({3, 4, 5});
        ann.object().set_hp(0);
        // Losing more health while dead must not run the hook again, and the dead cannot build
        // either.
        ann.object().set_hp(-5);
        EXPECT_THROW(ann.place("test:glass", {}), Error);
        step(1);
        EXPECT_EQ(deaths, death);
        ann.respawn();
        EXPECT_EQ(std::pair(ann.object().get_hp(), ann.object().get_pos()),
                  std::pair(20, Position()));
        // A living player has no death to end, so a second respawn is refused.
        EXPECT_THROW(ann.respawn(), Error);
    }
    ann.place("test:glass", {});
    EXPECT_EQ(node_at(UP), "test:glass");
}

}  // namespace
}  // namespace tesselund::testing
