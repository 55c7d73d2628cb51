/*
 * Has ann use a food item and checks her health, her hand and where the leftover bowl goes. The
 * bowl takes the emptied hand, else a place in her inventory, else it falls into the world.
 */
#include "tesselund/builtin/game/eating.h"

#include "tests/builtin/game/sample_game.h"

namespace tesselund::testing {
namespace {

using namespace builtin;

class Eating : public SampleGame {
protected:
    void eat(std::string_view food, int hp_change) {
        // Only the gem becomes food, so the stack passed in has to be of gems.
        change("test:gem",
               [&](ItemDefinition& gem) { gem.on_use = item_eat(core(), hp_change, "test:bowl"); });
        ann.hold(food);
        ann.use();
    }
};

TEST_F(Eating, ChangesHealthAndLeavesTheBowlInHandListOrWorld) {
    eat("test:gem", -5);
    EXPECT_EQ(ann.object().get_hp(), 15);
    EXPECT_EQ(ann.wielded(), "test:bowl");

    eat("test:gem 3", 2);
    EXPECT_EQ(ann.object().get_hp(), 17);
    EXPECT_EQ(ann.wielded(), "test:gem 2");
    EXPECT_EQ(ann.count("test:bowl"), 1);

    fill_inventory();
    // The bowl lands at her position with the height rounded: 1.6 becomes 2, and 0.25 stays.
    ann.go({0.25, 1.6, 0});
    eat("test:gem 3", 2);
    ASSERT_THAT(dropped_items(), ElementsAre(Pair("test:bowl", 1)));
    EXPECT_EQ(entities()[0].get_pos(), (Position{0.25, 2, 0}));
}

TEST_F(Eating, ADeadlyMealNeitherDoublesNorLosesAnItem) {
    ItemList remains;
    // Takes the list at the moment of death. Both the smaller stack and the bowl must be in it by
    // then, since anything written later would reappear in the emptied list.
    core().hooks.on_dieplayer.add(
        [&](ObjectRef player) { remains = player.get_inventory().take_all("main"); });
    eat("test:gem 3", -20);
    EXPECT_THAT(remains, ElementsAre(stack("test:gem 2"), stack("test:bowl")));
    EXPECT_TRUE(ann.inventory().is_empty("main"));
}

TEST_F(Eating, AHookMayTakeOver) {
    // A stack returned by the hook becomes the held item, and the usual change of health is left
    // out.
    core().hooks.on_item_eat.add([&](auto&&...) { return stack("test:ice"); });
    eat("test:gem", -5);
    EXPECT_EQ(ann.wielded(), "test:ice");
    EXPECT_EQ(ann.object().get_hp(), 20);
}

}  // namespace
}  // namespace tesselund::testing
