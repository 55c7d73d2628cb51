#include "tesselund/builtin/game/item.h"

#include "tests/builtin/game/sample_game.h"

namespace tesselund::testing {
namespace {

using namespace builtin;

using ItemDefaults = SampleGame;

TEST_F(ItemDefaults, DifferByType) {
    const Items& items = core().items;
    EXPECT_EQ(items.find("test:pick")->stack_max, 1);
    EXPECT_EQ(items.find("test:gem")->stack_max, 99);
    EXPECT_TRUE(items.find("test:gem")->on_secondary_use);
    EXPECT_FALSE(items.find("test:stone")->on_secondary_use);
    EXPECT_FALSE(items.find("")->on_drop);
}

TEST_F(ItemDefaults, FollowActionsThatAreReplacedLater) {
    Texts calls;
    const auto note = [&]<class Result>(const char* action, Result result) {
        return [&calls, action, result](auto&&...) {
            calls.push_back(action);
            return result;
        };
    };
    Actions& actions = core().actions;
    actions.item_place = note("place", Placement{stack("test:stone")});
    actions.item_drop = note("drop", NewStack());
    actions.node_punch = note("punch", 0);
    actions.node_dig = note("dig", 0);

    ann.place("test:stone", FLOOR);
    ann.drop();
    ann.punch(FLOOR);
    ann.dig(FLOOR);
    EXPECT_THAT(calls, ElementsAre("place", "drop", "punch", "dig"));
    EXPECT_EQ(node_at(FLOOR), "test:stone");
}

TEST(InventoryCube, RepeatsTheFirstTextureAndEscapesOverlays) {
    EXPECT_EQ(inventorycube("a^b"), "[inventorycube{a&b{a&b{a&b");
    EXPECT_EQ(inventorycube("a", "b"), "[inventorycube{a{b{a");
}

}  // namespace
}  // namespace tesselund::testing
