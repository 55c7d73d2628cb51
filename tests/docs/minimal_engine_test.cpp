#include "minimal_engine.h"

#include <gmock/gmock.h>
#include <gtest/gtest.h>

#include "tests/support/scratch_folder.h"

namespace tesselund::testing {
namespace {

using ::testing::ElementsAre;
using ::testing::IsEmpty;

TEST(MinimalEngine, PlaysTheWholeGameFromTheGuide) {
    const ScratchFolder folder;
    minimal_engine::Engine engine(folder.path());
    engine.start();
    const ObjectRef ann = engine.join("ann");
    EXPECT_TRUE(std::filesystem::exists(folder.path() / "auth.txt"));
    EXPECT_EQ(ann.get_inventory().get_size("main"), 32);

    // Its own classes take the short forms of the calls.
    engine.world.set_node({0, -1, 0}, "default:dirt");
    EXPECT_TRUE(
        ann.get_inventory().add_item("main", engine.core.items.stack("default:wood 2")).is_empty());
    engine.place(ann, {0, -1, 0}, {0, 0, 0});
    // A chest keeps its inventory in its cell's metadata.
    ann.set_wielded_item(engine.core.items.stack("default:chest"));
    engine.place(ann, {0, -1, 0}, {1, 0, 0});
    bool has_waited = false;
    engine.time.after(0.1, [&] { has_waited = true; });
    for (int step = 0; step < 2; ++step) engine.step(0.05);

    EXPECT_EQ(engine.world.get_node({0, 0, 0}).name(), "default:wood");
    EXPECT_EQ(engine.world.get_node({1, 0, 0}).name(), "default:chest");
    EXPECT_EQ(engine.world.get_inventory({1, 0, 0}).get_size("main"), 32);
    EXPECT_TRUE(ann.get_wielded_item().is_empty());
    EXPECT_TRUE(has_waited);
    EXPECT_THAT(engine.log.errors, IsEmpty());
}

TEST(MinimalEngine, LogsWhatACallRaisesWithTheModuleThatRan) {
    const ScratchFolder folder;
    minimal_engine::Engine engine(folder.path());
    const auto job = [](const Value&) { return Value(); };
    EXPECT_THROW(engine.background.handle_async(job, Value(), [](const Value&) {}), Error);

    engine.start();
    engine.time.after(0, [] { throw Error("late"); });
    const auto fail = [](const Value&) { throw Error("lost"); };
    engine.background.handle_async(job, Value(), fail);
    engine.core.modules.set_running("bell");
    engine.background.handle_async(job, Value(), fail);
    engine.step(0.05);
    EXPECT_THAT(engine.log.errors,
                ElementsAre("Error in a delayed call of module ??: late",
                            "Error in the result of a background job of module ??: lost",
                            "Error in the result of a background job of module bell: lost"));
}

// The account is written into the world's folder as the player joins.
TEST(MinimalEngine, CannotJoinAPlayerBeforeTheWorldFolderExists) {
    const ScratchFolder folder;
    minimal_engine::Engine engine(folder.path() / "later");
    engine.start();
    EXPECT_THROW(engine.join("ann"), Error);
}

}  // namespace
}  // namespace tesselund::testing
