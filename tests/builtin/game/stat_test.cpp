/*
 * Checks how statistics are shown: as shortened numbers, as the form that a player sees, and as
 * lines in the log when he leaves.
 */
#include "tesselund/builtin/game/stat.h"

#include "tests/support/game_test.h"

namespace tesselund::testing {
namespace {

using namespace builtin;

using Stat = GameTest;

TEST_F(Stat, NumbersTakeTheLargestPrefixTheyReach) {
    // A value below 1000 is rounded up, so 999.2 gives 1000, but it gets no prefix because it had
    // not reached 1000 before rounding. -0.5 becomes 0 without a sign. Y is the last prefix, so
    // 1e27 keeps four digits before the point.
    const std::pair<double, std::string_view> cases[] = {
        {0, "0"},          {-0.5, "0"},         {999.2, "1000"},
        {1000, "1.000 k"}, {-1500, "-1.500 k"}, {1e27, "1000.000 Y"}};
    for (const auto& [value, text] : cases) EXPECT_EQ(number_to_si(value), text);
    EXPECT_EQ(number_to_si(1234000, 1), "1.2 M");
}

TEST_F(Stat, ASingleplayerSeesNoTotalsAndLeavesCountsAboveOneInTheLog) {
    singleplayer = true;
    start();
    const Player player = join("singleplayer");
    core().statistics.add("dig", "singleplayer", 2);
    const std::string form = stat_formspec(core(), "singleplayer");
    // Without the totals the form is one column of 1.7 narrower: 3.2 instead of 4.9.
    EXPECT_THAT(form, StartsWith("size[3.2,4.6]label[0.25,-0.1;Stat]label[1.8,-0.1;Value]"));
    EXPECT_THAT(form, HasSubstr("label[0.25,2.1;Digged]label[1.8,2.1;2]label[0.25,2.5;"));

    player.leave();
    EXPECT_THAT(log(LogLevel::action), Contains("leave stat: singleplayer : dig = 2"));
    // The dig count of 2 must be the one counter that is logged.
    EXPECT_THAT(log(LogLevel::action), Contains(StartsWith("leave stat")).Times(1));
}

}  // namespace
}  // namespace tesselund::testing
