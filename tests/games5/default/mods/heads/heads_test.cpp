/*
 * Turns a placed head through all thirty kinds, forwards by placing and backwards by punching, on
 * land that is protected against everyone.
 */
#include "tesselund/games5/default/mods/heads/heads.h"

#include "tests/support/game_test.h"

namespace tesselund::testing {
namespace {

using Heads = GameTest;

TEST_F(Heads, CycleBothWaysOnAnyLandAndSometimesCryOut) {
    start({heads::module()});
    core().is_protected = [](Position, std::string_view) { return true; };
    const Player ann = join("ann");
    const Cell cell = {5, 5, 5};
    set(cell, "heads:head_1", 3);
    ann.hold("heads:head_9");
    for (int click = 1; click <= 30; ++click) {
        ann.place(cell);
        // Click 29 gives head 30, and click 30 wraps round to head 1.
        EXPECT_EQ(node_at(cell), concat("heads:head_", click % 30 + 1));
    }
    for (int number = 30; number >= 1; --number) {
        ann.punch(cell);
        EXPECT_EQ(node_at(cell), concat("heads:head_", number));
    }
    EXPECT_EQ(node(cell).param2, 3);
    EXPECT_EQ(ann.wielded(), "heads:head_9");
    // Sixty turns should give about twenty cries; the margin of twelve allows for chance.
    EXPECT_NEAR(std::ranges::count(sounds(), "heads_ow"), 20, 12);
}

}  // namespace
}  // namespace tesselund::testing
