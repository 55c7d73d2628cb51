/*
 * Checks what starting the built-in code does to an environment: what a worker receives, which
 * modes are refused, and when the profiler comes in.
 */
#include "tesselund/builtin/init.h"

#include "tesselund/platform/worker.h"
#include "tests/support/game_test.h"

namespace tesselund::testing {
namespace {

using namespace builtin;

using ::testing::ThrowsMessage;
using StartUp = GameTest;

TEST_F(StartUp, AWorkerGetsItsJobProcessorAndChanceFromTheClock) {
    start();
    WorkerEnvironment worker(static_cast<const SharedServices&>(core()));
    builtin::start(worker, "async");

    EXPECT_TRUE(worker.job_processor);
    // Both generators are seeded from the clock, so their first bits agree as long as the clock
    // stands still between the two readings and nothing was drawn from the worker's before.
    EXPECT_EQ(worker.random.bits(), Random(core().clock.now()).bits());
}

TEST_F(StartUp, RefusesAnUnknownModeAndAnEnvironmentOfAnotherKind) {
    start();
    WorkerEnvironment worker(static_cast<const SharedServices&>(core()));
    EXPECT_THAT([&] { builtin::start(worker, "editor"); },
                ThrowsMessage<Error>("Unrecognized builtin initialization type editor!"));
    // These modes exist, but a worker is not the kind of environment that they need.
    EXPECT_THROW(builtin::start(worker, "game"), Error);
    EXPECT_THROW(builtin::start(worker, "mainmenu"), Error);
}

TEST_F(StartUp, TheProfilerTimesCommandsButModulesNeverSeeIt) {
    // This expectation runs while the module is loaded, so the profiler has to be set up after the
    // modules.
    start({test_module([](Core& core) { EXPECT_FALSE(core.profiler); })},
          {{"profiler.load", "true"}});
    EXPECT_THAT(join("ann").say("/days"), ElementsAre("Current day is 0"));
    // The profiler's report is looked for once the game has stopped.
    stop();
    EXPECT_THAT(log(LogLevel::action), Contains(StartsWith("profiler: /days calls=1")));
}

}  // namespace
}  // namespace tesselund::testing
