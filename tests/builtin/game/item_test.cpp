/*
 * Checks what a registered item gets by default and how the result of its callbacks reaches the
 * player's hand. One test swaps the entries of the shared actions table after the items are
 * registered, to show that the defaults look them up at each call. Another runs a set of answers
 * through five kinds of callback, so that the same rules hold for placing, using, dropping and
 * digging. A last, plain test covers the texture string of an inventory cube.
 */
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
    // A gem is no node, and only such items get a default secondary use. The hand, registered
    // under the empty name, has no drop callback, as there is nothing to drop.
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
    // The dig reached only the replaced action, so the node must still be there.
    EXPECT_EQ(node_at(FLOOR), "test:stone");
}

// Each callback empties or fills the wielded slot itself before it answers, as a penalty, a death
// or the callback's own work may. What the slot became stands, and the answer is applied to it.
TEST_F(ItemDefaults, TheAnswerOfEveryItemCallbackBecomesTheHandAsFarAsTheSlotAllows) {
    struct Case {
        // In order: what the callback puts in the slot, what it returns, and what the hand must
        // hold in the end. The bowls are counted over the whole inventory, which shows a bowl that
        // was lost or given twice.
        const char *slot_becomes, *result, *hand;
        int bowls;
    };
    // The hand starts with 5 gems. In the fourth case the callback returns 4, so one was used up;
    // the slot became 7 meanwhile, and 7 - 1 = 6 remain. In the last case ice took the slot, so
    // the bowl has to go to another one.
    const Case cases[] = {
        {"test:gem 5", "test:bowl", "test:bowl", 1},
        {"", "test:bowl", "test:bowl", 1},
        // The gems went elsewhere, and would be there twice.
        {"", "test:gem 4", "", 0},
        {"test:gem 7", "test:gem 4", "test:gem 6", 0},
        {"test:ice", "test:bowl", "test:ice", 1},
    };
    // The callbacks read this variable by reference when they run, so each is installed once per
    // path and still sees the case at hand.
    Case now{};
    const auto meddle = [&](ObjectRef user) -> NewStack {
        user.set_wielded_item(stack(now.slot_becomes));
        return stack(now.result);
    };
    struct Path {
        const char* name;
        std::function<void(ItemDefinition&)> answer;
        std::function<void()> act;
    };
    const Path paths[] = {
        {"place",
         [&](ItemDefinition& gem) {
             gem.on_place = [&](ItemStack, ObjectRef user, const PointedThing&) {
                 return meddle(user);
             };
         },
         [&] { ann.place(FLOOR); }},
        {"secondary use",
         [&](ItemDefinition& gem) {
             gem.on_secondary_use = [&](ItemStack, ObjectRef user) { return meddle(user); };
         },
         [&] { ann.use(); }},
        {"use",
         [&](ItemDefinition& gem) {
             gem.on_use = [&](ItemStack, ObjectRef user, const PointedThing&) {
                 return meddle(user);
             };
         },
         [&] { ann.use(); }},
        {"drop",
         [&](ItemDefinition& gem) {
             gem.on_drop = [&](ItemStack, ObjectRef user, Position) { return meddle(user); };
         },
         [&] { ann.drop(); }},
        {"dig",
         [&](ItemDefinition& gem) {
             gem.after_use = [&](ItemStack, ObjectRef digger, auto&&...) { return meddle(digger); };
         },
         [&] {
             set(SPOT, "test:stone");
             // The stone is set anew in each round because the dig removes it, and after_use
             // answers only for a dig that took place.
             ann.dig(SPOT);
         }},
    };
    // The main list's first free slot is not the hand.
    ann.wield(3);
    for (const Path& path : paths) {
        change("test:gem", path.answer);
        for (const Case& each : cases) {
            now = each;
            // Clears bowls and gems of the previous case, which would otherwise change the count
            // and the free slots.
            ann.inventory().take_all("main");
            ann.hold("test:gem 5");
            path.act();
            EXPECT_EQ(ann.wielded(), each.hand) << path.name << ": " << each.slot_becomes;
            EXPECT_EQ(ann.count("test:bowl"), each.bowls) << path.name << ": " << each.slot_becomes;
        }
    }
}

TEST(InventoryCube, RepeatsTheFirstTextureAndEscapesOverlays) {
    // The one texture serves all three faces, and its ^ becomes & so that the overlay is not read
    // as ending the cube's own string.
    EXPECT_EQ(inventorycube("a^b"), "[inventorycube{a&b{a&b{a&b");
    // With two textures the third face takes the first one again, not the second.
    EXPECT_EQ(inventorycube("a", "b"), "[inventorycube{a{b{a");
}

}  // namespace
}  // namespace tesselund::testing
