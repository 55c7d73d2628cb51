// A short random game, played twice. TESSELUND_PLAY_SEED chooses another.
#include "tests/play/support/random_play.h"

#include <cstdlib>
#include <iostream>
#include <sstream>

#include "tests/play/play_test.h"

namespace tesselund::testing {
namespace {

TEST(RandomPlay, FindsNoFaultAndOneSeedGivesOneGame) {
    const char* const chosen = std::getenv("TESSELUND_PLAY_SEED");
    ScratchFolder folder;
    // Both games use the same folder. The second begins by emptying it, so nothing of the first
    // can leak into it.
    const RandomPlay play{.seed = chosen ? std::stoull(chosen) : 20261229,
                          .actions = 3000,
                          .folder = folder.path() / "play"};
    // Printed first, for a crash that ends the test before it can report.
    std::cout << "random play with seed " << play.seed << std::endl;
    SCOPED_TRACE(::testing::Message() << "seed " << play.seed);
    std::ostringstream first_lines, second_lines;
    RandomPlay first = play, second = play;
    first.transcript = &first_lines;
    second.transcript = &second_lines;
    const PlayReport report = play_randomly(first);
    ASSERT_FALSE(report.failure) << report;
    const PlayReport again = play_randomly(second);
    // The digest covers each line and its answer, so it alone decides. The transcripts serve to
    // find the place, and `number` counts the lines that were equal before it.
    if (again.digest != report.digest) {
        std::istringstream one(first_lines.str()), other(second_lines.str());
        std::string a, b;
        int number = 0;
        while (std::getline(one, a) && std::getline(other, b) && a == b) ++number;
        FAIL() << "the games part at transcript line " << number << ":\n" << a << "\n" << b;
    }
    // `act` restarts on 3 rolls in 1000 and crashes on 2, so 3000 actions bring about 15 of them.
    EXPECT_GT(report.done.at("restart") + report.done.at("crash"), 0) << report;
}

}  // namespace
}  // namespace tesselund::testing
