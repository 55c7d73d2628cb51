/*
 * Follows dropped items from the throw to their end: how a stack is split into entities, how these
 * move, merge, age and are saved, and how a punch picks them up. Most tests lay stacks on the
 * floor one by one and compare the entities' item strings in the order of the entity list. Laying
 * includes enough time to land, so a stack laid on the same spot can merge into an earlier one,
 * while stacks added without a step in between stay apart.
 */
#include "tesselund/builtin/game/item_entity.h"

#include "tesselund/builtin/game/dropping.h"
#include "tests/builtin/game/sample_game.h"

namespace tesselund::testing {
namespace {

using namespace builtin;

class DroppedItems : public SampleGame {
protected:
    // The short lifetime lets the expiry test pass it with a few steps. The other tests must
    // finish their checks within 30 as well.
    void SetUp() override { play({{"item_entity_ttl", "30"}}); }

    // Lets the stack fall on the floor and come to rest.
    ObjectRef lay(std::string_view itemstring) {
        // The returned reference goes stale when the stack merges into one that already lies
        // there, so callers that need it lay the first stack.
        const ObjectRef item = add_item(core(), SPOT, stack(itemstring));
        step(1.5);
        return item;
    }

    Texts stacks() const {
        Texts found;
        for (const ObjectRef item : entities())
            found.push_back(item.entity<DroppedItem>()->stack().to_string());
        return found;
    }

    // An item at rest has its physical state switched off. The flag is read from the entity's
    // description and must be present there, as it is dereferenced unchecked.
    static bool rests(ObjectRef item) {
        return !*item.entity()->describe()["physical_state"].flag();
    }
};

TEST_F(DroppedItems, APlayerThrowsTheStackOrOneItemWhenSneaking) {
    ann.look({1, 0, 0});
    ann.hold("test:gem 5");
    ann.sneak();
    ann.drop();
    // Sneaking takes one gem of the five. The second drop, without sneaking, takes the remaining
    // four together.
    EXPECT_EQ(ann.wielded(), "test:gem 4");
    ann.sneak(false);
    ann.drop();
    EXPECT_EQ(ann.wielded(), "");

    ASSERT_THAT(stacks(), ElementsAre("test:gem", "test:gem 4"));
    EXPECT_EQ(entities()[0].get_pos(), (Position{0, 2.2, 0}));
    // The speed is twice the look direction (1,0,0) plus 2 upwards, which gives (2,2,0).
    EXPECT_EQ(entities()[0].get_velocity(), (Vector{2, 2, 0}));
}

// A dropped item holds at most a full stack: the rest of an over-full one stays in the hand, or
// goes out as further full stacks when nobody holds it.
TEST_F(DroppedItems, AnOverFullStackGoesOutAsFullStacks) {
    ann.hold("test:gem 150");
    ann.drop();
    // 150 - 99 = 51 stay in the hand, since a player can drop them with a second throw.
    EXPECT_EQ(ann.wielded(), "test:gem 51");
    // Without a dropper the whole stack goes out, as 99 and 51. The empty stack returned says that
    // nothing is left over.
    EXPECT_EQ(item_drop(core(), stack("test:gem 150"), {}, SPOT), ItemStack());
    EXPECT_THAT(stacks(), ElementsAre("test:gem 99", "test:gem 99", "test:gem 51"));
}

TEST_F(DroppedItems, ADropWithoutAPlayerGivesBackWhatTheWorldDidNotTake) {
    struct Case {
        int made;
        // No value means that nothing was dropped. A stack is what remains after at least one
        // entity was made.
        NewStack returned;
        Texts dropped;
    };
    // 250 gems go out as 99, 99 and 52. If only the first entity is made, 250 - 99 = 151 come
    // back; after two, 52 come back.
    const Case cases[] = {
        {0, std::nullopt, {}},
        {1, stack("test:gem 151"), {"test:gem 99"}},
        {2, stack("test:gem 52"), {"test:gem 99", "test:gem 99"}},
    };
    int room = 0;
    // The wrapper keeps a copy of the former action, taken before the assignment, so it can still
    // spawn and does not call itself. Once room is used up, it returns an empty reference, as a
    // failed spawn does.
    core().actions.spawn_item = [&, spawn = core().actions.spawn_item](Position pos,
                                                                       const ItemStack& item) {
        return room-- > 0 ? spawn(pos, item) : ObjectRef();
    };
    for (const Case& each : cases) {
        for (const ObjectRef item : entities()) item.remove();
        room = each.made;
        EXPECT_EQ(item_drop(core(), stack("test:gem 250"), {}, SPOT), each.returned);
        EXPECT_EQ(stacks(), each.dropped);
    }
}

TEST_F(DroppedItems, TheDropperKeepsWhatCannotBeDropped) {
    // Nothing can be spawned in an unloaded place, so no value is returned, with a dropper or
    // without. A drop that succeeds returns an empty stack instead, and callers must tell the two
    // apart.
    EXPECT_FALSE(item_drop(core(), stack("test:gem"), ann.object(), {9000, 0, 0}));
    EXPECT_FALSE(item_drop(core(), stack("test:gem"), {}, {9000, 0, 0}));
    EXPECT_EQ(item_drop(core(), stack("test:gem 2"), {}, SPOT), ItemStack());
    EXPECT_THAT(stacks(), ElementsAre("test:gem 2"));
}

TEST_F(DroppedItems, ExpireUnlessAPlayerDroppedThemAlsoAcrossARestart) {
    ann.hold("test:pick 1 500");
    ann.drop();
    lay("test:gem");
    // The gem's age is 1.5 from laying plus 20 here, and 5 more after the restart make 26.5, still
    // below 30. The last step brings it to 31.5. If the restart reset the age, the gem would
    // survive.
    step(20);
    restart();
    join("ann");
    step(5);
    EXPECT_THAT(stacks(), SizeIs(2));
    step(5);
    // The pick is just as old, but it was dropped by a player and so does not expire.
    ASSERT_THAT(stacks(), ElementsAre("test:pick 1 500"));
    EXPECT_EQ(entities()[0].entity<DroppedItem>()->dropped_by, "ann");
}

TEST_F(DroppedItems, CountTheTimeStoredOnlyForASavedRecord) {
    struct Case {
        std::string_view saved, itemstring;
        double age;
    };
    // The saved age of 3 plus the 7 that passed while stored gives 10. A bare item string has no
    // age to add to and stays at 0, with its count cut to 99. A damaged record yields no item.
    const Case cases[] = {
        {R"(return {itemstring = "test:gem 2", age = 3})", "test:gem 2", 10},
        {"test:gem 150", "test:gem 99", 0},
        {"return {damaged", "", 0},
    };
    for (const Case& c : cases) {
        DroppedItem& item = *core().objects.add_entity(SPOT, ITEM_ENTITY).entity<DroppedItem>();
        item.on_activate(c.saved, 7);
        EXPECT_EQ(item.stack().to_string(), c.itemstring);
        EXPECT_EQ(item.age, c.age);
    }
}

TEST_F(DroppedItems, CarryNoMoreThanAFullStackOfTheItemAlone) {
    for (const char* item : {"test:gem 150 0 red", "test:pick 3 500", "test:gem 99 0 red"})
        add_item(core(), SPOT, stack(item));
    // An over-full stack is reduced to the plain item: 150 red gems become 99 without metadata,
    // and 3 worn picks become one without wear. A stack that is exactly full keeps its metadata.
    EXPECT_THAT(stacks(), ElementsAre("test:gem 99", "test:pick", "test:gem 99 0 red"));
}

TEST_F(DroppedItems, MergeIntoARestingStackAsFarAsItHasRoom) {
    const ObjectRef first = lay("test:gem 60");
    lay("test:gem 30");
    EXPECT_THAT(stacks(), ElementsAre("test:gem 90"));
    // The stack that lay there first takes in the new one, so its reference stays valid and its
    // size follows the count of 90.
    EXPECT_DOUBLE_EQ(first.get_properties().visual_size.x, 0.2 + 0.1 * 90 / 99);

    lay("test:gem 20");
    lay("test:gem 1");
    // The first stack has room for 9 of the 20 gems. The other 11 stay a stack of their own, which
    // then takes the single gem and holds 12.
    EXPECT_THAT(stacks(), ElementsAre("test:gem 99", "test:gem 12"));
    // A full stack is shown at exactly 0.4, where the sum used for 90 gems would give 0.3 for 99.
    EXPECT_EQ(first.get_properties().visual_size.x, 0.4);
}

TEST_F(DroppedItems, MergeOnlyWithEqualWearAndMetadataAndKeepThem) {
    for (const char* item :
         {"test:gem 1 0 red", "test:gem 1 0 blue", "test:gem 1 9 red", "test:gem 2 0 red"})
        lay(item);
    // Only the last stack matches the first in wear and metadata, so 1 + 2 = 3 red gems. The blue
    // one and the one with wear 9 stay apart.
    EXPECT_THAT(stacks(), ElementsAre("test:gem 3 0 red", "test:gem 1 0 blue", "test:gem 1 9 red"));
}

TEST_F(DroppedItems, RestOnTheGroundAndFallWhenItGoes) {
    const ObjectRef item = lay("test:gem");
    EXPECT_TRUE(rests(item));
    EXPECT_FALSE(item.get_properties().physical);
    set(FLOOR, "air");
    step(1);
    // A resting item must keep checking its ground, or it would hang in the air once the floor is
    // gone.
    EXPECT_LT(item.get_pos().y, -2);
}

TEST_F(DroppedItems, SlideOnIceUntilTheyAreSlow) {
    fill({{-8, 0, 0}, {8, 0, 0}}, "test:ice");
    const ObjectRef item = add_item(core(), {-6, 0.75, 0}, stack("test:gem"));
    item.set_velocity({4, 0, 0});
    step(1);
    // The speed falls from 4 to about 1.5 in this time, so ice slows the item but does not stop it
    // at once.
    EXPECT_NEAR(item.get_velocity().x, 1.5, 0.3);
    step(4);
    EXPECT_EQ(item.get_velocity().x, 0);
    // It stops after about 4 cells, far from the strip's end at x = 8, so the ice itself brought
    // it to rest.
    EXPECT_NEAR(item.get_pos().x, -2, 0.5);
}

TEST_F(DroppedItems, RiseOutOfSolidNodes) {
    const ObjectRef item = lay("test:gem");
    fill({SPOT, SPOT.above()}, "test:stone");
    step(4);
    // Both the item's own cell and the one above are stone, so the item has to pass through two
    // nodes to reach the first free cell.
    EXPECT_EQ(nearest_cell(item.get_pos()), SPOT.above(2));
}

TEST_F(DroppedItems, WaitAboveAMapThatIsNotLoaded) {
    const ObjectRef item = add_item(core(), SPOT, stack("test:gem"));
    item.set_pos({0, -9000, 0});
    // Calls the entity's step directly, so that the check sees the result of exactly one step
    // below the loaded map.
    item.entity()->on_step(0.05);
    EXPECT_TRUE(rests(item));
    // Without acceleration the item does not sink on through cells whose content is not known yet.
    EXPECT_EQ(item.get_acceleration(), Vector{});
}

TEST_F(DroppedItems, APunchPicksUpWhatFits) {
    const ObjectRef item = lay("test:gem 10");
    fill_inventory();
    ann.punch(item);
    // With no free slot the punch takes nothing, and the item keeps its full count.
    EXPECT_THAT(stacks(), ElementsAre("test:gem 10"));
    ann.hold("test:gem 95");
    ann.punch(item);
    // A hand of 95 has room for 4 gems, so 10 - 4 = 6 stay on the ground.
    EXPECT_THAT(stacks(), ElementsAre("test:gem 6"));
    ann.hold("");
    ann.punch(item);
    EXPECT_FALSE(item);
    EXPECT_EQ(ann.wielded(), "test:gem 6");
}

}  // namespace
}  // namespace tesselund::testing
