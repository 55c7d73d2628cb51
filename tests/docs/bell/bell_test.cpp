/*
 * Plays the bell's module on top of the default one in a test game. One test crafts, places and
 * punches a bell and compares the count in its metadata with the module's own, before and after a
 * restart; the other measures its light in the dark.
 */
#include "tesselund/games5/default/mods/bell/bell.h"

#include "tesselund/games5/default/mods/default/default.h"
#include "tests/support/game_test.h"

namespace tesselund::testing {
namespace {

class Bell : public GameTest {
protected:
    void SetUp() override { start({default_::module(), bell::module()}); }

    const Cell bell = {1, 0, 0};
};

TEST_F(Bell, IsCraftedAndCountsItsRingsInItsMetadata) {
    const Player ann = join("ann");
    EXPECT_EQ(ann.preview_craft({{"default:stick"}, {"default:gold_ingot"}}), "bell:bell");
    set(bell, "bell:bell");
    EXPECT_EQ(meta(bell).get_string("infotext"), "Bell (rung 0 times)");
    // Three punches with different pauses before them are to count as two rings.
    for (const double pause : {0, 1, 5}) {
        step(pause);
        ann.punch(bell);
    }
    EXPECT_EQ(meta(bell).get_string("infotext"), "Bell (rung 2 times)");
    EXPECT_THAT(ann.say("/rings"), ElementsAre("Rings: 2"));

    // The module's table is gone at a restart, and the metadata is not.
    restart();
    EXPECT_THAT(join("ann").say("/rings"), ElementsAre("Rings: 0"));
    EXPECT_EQ(meta(bell).get_int("rings"), 2);
}

TEST_F(Bell, LightsTheCellsAroundItAtNight) {
    set(bell, "bell:bell");
    const double midnight = 0;
    EXPECT_EQ(core().world.get_node_light(bell, midnight), 5);
    // Light 5 at the bell falls by one a cell, so 3 is left two cells away.
    EXPECT_EQ(core().world.get_node_light(bell + Cell{0, 0, 2}, midnight), 3);
}

}  // namespace
}  // namespace tesselund::testing
