/*
 * Takes creatures through eggs, feeding, breeding, capture and naming, by way of a player's
 * clicks. The right-click handler tries feeding first and capture only if feeding did not take the
 * click, so the item in hand decides what happens. The kind is read when the game opens and must
 * be changed before that, while the capture chances are read at each click and may change between
 * clicks. Saved text passed to revive puts a creature straight into a given state, without the
 * steps that would lead there.
 */
#include "tests/games5/default/mods/mobs_ortavo/creature_test.h"

namespace tesselund::testing {
namespace {

class Taming : public CreatureTest {
protected:
    Taming() {
        kind.follow = {"default:apple"};
        // Holds this rather than a copy of the chances, so a table row can assign capture anew and
        // the creatures already registered obey it.
        kind.on_rightclick = [this](MobEntity& mob, ObjectRef clicker) {
            if (!mob.mobs.feed_tame(mob, clicker, {2, true, true})) {
                mob.mobs.capture_mob(mob, clicker, capture);
            }
        };
        content = [this](Mobs& mobs) {
            mobs.register_mob("test:beast_red", kind);
            mobs.register_mob("test:ogre", monster());
            mobs.register_egg("test:beast", "Beast", "hide.png", true);
            mobs.register_egg("test:ogre", "Ogre", "hide.png", true);
        };
    }

    // Clicks with a stack of 99, so times should be from 0 to 99. The hand is emptied at the end
    // because creatures follow a player who holds their food, which would move them in later
    // steps.
    void feed(const MobEntity& mob, int times) {
        ann.hold("default:apple 99");
        while (times--) ann.rightclick(mob.object);
        ann.hold("");
    }
    // Tame from saved text and not by feeding, so the pet is neither horny nor partly fed.
    MobEntity& add_pet() { return revive("return {owner = \"ann\", tamed = true}"); }

    Capture capture = {.force_take = false};
};

TEST_F(Taming, AnEggMakesAPetButNoTameMonsterAndRespectsProtection) {
    open();
    ann.place("test:beast 2", {0, 0, 0});
    EXPECT_EQ(ann.wielded(), "test:beast");
    EXPECT_EQ(entities().at(0).get_pos(), HOME.above());
    EXPECT_EQ(entities()[0].entity<MobEntity>()->owner, "ann");
    ann.place("test:ogre", {3, 0, 0});
    EXPECT_FALSE(entities().at(1).entity<MobEntity>()->tamed);

    // Protection comes after the first two eggs, so the count staying at 2 and the egg staying in
    // hand show that nothing was placed.
    protect([](Position) { return true; });
    ann.place("test:beast", {6, 0, 0});
    EXPECT_EQ(ann.wielded(), "test:beast");
    EXPECT_THAT(entities(), SizeIs(2));
}

TEST_F(Taming, FeedingHealsAndAFullMealTames) {
    open();
    MobEntity& mob = revive("return {health = 3, gotten = true}");
    ann.hold("default:apple 5");
    ann.rightclick(mob.object);
    // An apple heals 4, so 3 becomes 7. The next would make 11 and is held at 10, which brings the
    // message about full health.
    EXPECT_EQ(mob.health, 7);
    EXPECT_FALSE(mob.tamed);
    for (int i = 0; i < 3; ++i) ann.rightclick(mob.object);
    EXPECT_THAT(ann.chat(), ElementsAre("beast at full health (10)", "beast has been tamed!"));
    // Four clicks have eaten four of the five apples, including those given at full health.
    EXPECT_EQ(ann.wielded(), "default:apple");
    EXPECT_EQ(mob.owner, "ann");
    EXPECT_TRUE(mob.horny);
    EXPECT_FALSE(mob.gotten);
}

TEST_F(Taming, TwoOfASpeciesHaveOneChildThatGrowsUp) {
    open();
    MobEntity& mother = add();
    // The father is of the red kind, so a child found as test:beast has its kind from the mother.
    const ObjectRef father = add(east(2), "test:beast_red").object;
    feed(mother, 2);
    feed(*father.entity<MobEntity>(), 2);
    step(1.1);
    EXPECT_EQ(mother.hornytimer, 41);
    // The mother goes once the two have paired, and the child is expected all the same: the 2
    // objects are the father and the child. It also leaves the child as the only test:beast to be
    // found.
    mother.object.remove();
    step(12);
    ASSERT_THAT(entities(), SizeIs(2));

    MobEntity& child = *entities("test:beast").at(0).entity<MobEntity>();
    EXPECT_EQ(child.owner, "ann");
    EXPECT_EQ(child.object.get_properties().collisionbox, kind.collisionbox->scaled(0.5));
    feed(child, 11);
    EXPECT_FALSE(child.horny);
    // The two steps close in on the moment of growing up: still a child after 12 seconds, grown
    // within 4 more.
    step(12);
    EXPECT_TRUE(child.child);
    step(4);
    EXPECT_FALSE(child.child);
    EXPECT_EQ(child.object.get_properties().collisionbox, kind.collisionbox);

    // The father's timer runs on long after the birth. When it ends he is no longer horny and the
    // timer is back at 0, ready for another round.
    EXPECT_TRUE(within(200, [&] { return !father.entity<MobEntity>()->horny; }));
    EXPECT_EQ(father.entity<MobEntity>()->hornytimer, 0);
}

TEST_F(Taming, AChildThatGrowsUpInACornerStaysInItsPen) {
    kind.collisionbox = Box{-0.5, -1, -0.5, 0.5, 0.3, 0.5};
    kind.walk_chance = 100;
    open();
    // Walls four nodes high around a space of 3 by 3, open at the top. The stone must come first,
    // as the air is cut out of it.
    fill({{-2, 1, -2}, {2, 4, 2}}, "default:stone");
    fill({{-1, 1, -1}, {1, 4, 1}}, "air");
    const ObjectRef young = revive("return {child = true, hornytimer = 240, timer = 1}").object;
    // The inner wall faces are at 1.5. The child's half-size box reaches 0.25, so at 1.25 it just
    // touches them; the grown box reaches 0.5 and fits only up to 1.0. Its feet also go from 0.5
    // to 1 below its position, so it would stand in the ground unless it is moved up as well.
    young.set_pos({1.25, 1, -1.25});
    // The condition describes an escape, through a wall or into the ground, and must not come true
    // at any time in 60 seconds. The limits leave 0.01 for rounding.
    EXPECT_FALSE(within(60, [&] {
        const Position pos = young.get_pos();
        return std::max(std::abs(pos.x), std::abs(pos.z)) > 1.26 || pos.y < 0.99;
    }));
    EXPECT_FALSE(young.entity<MobEntity>()->child);
}

TEST_F(Taming, CaptureTakesTheOwnersAdultWithTheRightTool) {
    open();
    const struct {
        const char *saved, *tool;
        // The chances are for the hand, the net and the lasso, in that order, followed by whether
        // an untamed or foreign creature may be taken. Rows that leave the last one out catch by
        // force.
        Capture capture;
        const char* tool_after;
        bool caught;
        Texts chat;
    } cases[] = {
        {"return {}", "mobs:net", {0, 100, 0, false}, "mobs:net", false, {"Not tamed!"}},
        {"return {tamed = true, owner = \"bob\"}",
         "mobs:net",
         {0, 100, 0, false},
         "mobs:net",
         false,
         {"bob is owner!"}},
        {"return {tamed = true, owner = \"ann\"}",
         "mobs:magic_lasso",
         {0, 0, 100, false},
         "mobs:magic_lasso 1 650",
         true},
        {"return {}", "mobs:net", {100, 0, 100}, "mobs:net 1 4000", false},
        {"return {}", "mobs:net", {0, 1, 0}, "mobs:net 1 4000", false, {"Missed!"}},
        {"return {}", "default:stick", {100, 100, 100}, "default:stick", false},
        {"return {child = true}", "", {100}, "", false},
        {"return {}", "", {100}, "test:beast", true},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(concat(c.saved, " with ", c.tool));
        // Chat and inventory are cleared for each row, or the messages and creatures of earlier
        // rows would be counted again.
        forget_events();
        ann.inventory().take_all("main");
        capture = c.capture;
        const ObjectRef mob = revive(c.saved).object;
        ann.hold(c.tool);
        ann.rightclick(mob);
        EXPECT_EQ(ann.wielded(), c.tool_after);
        EXPECT_EQ(ann.count("test:beast"), c.caught);
        // A caught creature leaves the world and becomes an item, so the reference turns false
        // exactly when the item count is 1.
        EXPECT_EQ(!mob, c.caught);
        EXPECT_EQ(ann.chat(), c.chat);
    }

    capture = {0, 100};
    ann.hold("mobs:net");
    // The net and 31 full stacks fill all 32 slots, so there is no room for the creature. The net
    // must stay unworn, although its chance is 100.
    for (int slot = 1; slot < 32; ++slot) ann.give("default:stone 99");
    ann.rightclick(add().object);
    EXPECT_EQ(ann.wielded(), "mobs:net");
}

TEST_F(Taming, NamingTakesOneNametagFromWhatThePlayerHoldsThen) {
    open();
    MobEntity& mob = add_pet();
    set_name(mob, "a]b");
    punch_fleshy(mob.object, ann.object(), 1);
    ann.hold("mobs:nametag 2");
    ann.rightclick(mob.object);
    EXPECT_THAT(ann.form().value().text, HasSubstr(";name;Enter name:;a\\]b]"));

    // With the form still open, the tags go to another slot and diamonds take their place. The tag
    // must come off the stack of tags, not off whatever lies in the slot that opened the form.
    ann.move(ann.slot(0), ann.slot(5));
    ann.hold("default:diamond 9");
    ann.submit({{"name", "Rex"}});
    EXPECT_EQ(ann.wielded(), "default:diamond 9");
    EXPECT_EQ(ann.count("mobs:nametag"), 1);
    step(3);
    EXPECT_EQ(mob.object.get_nametag().text, "Rex");
}

TEST_F(Taming, NamingDoesNothingOnceTheTagOrTheCreatureIsLost) {
    open();
    const std::pair<std::function<void(MobEntity&)>, int> mishaps[] = {
        {[&](MobEntity&) { ann.hold(""); }, 0},
        {[](MobEntity& mob) { mob.owner = "bob"; }, 1},
        {[](MobEntity& mob) { mob.object.remove(); }, 1},
    };
    for (const auto& [happen, tags_left] : mishaps) {
        // An ObjectRef, because the last mishap removes the object; its nametag then reads as
        // empty.
        const ObjectRef pet = add_pet().object;
        ann.hold("mobs:nametag");
        ann.rightclick(pet);
        // The mishap falls between the opening of the form and its answer, so what held at the
        // click has to be looked at again on submitting.
        happen(*pet.entity<MobEntity>());
        ann.submit({{"name", "Rex"}});
        EXPECT_EQ(pet.get_nametag().text, "");
        EXPECT_EQ(ann.count("mobs:nametag"), tags_left);
    }
}

TEST_F(Taming, CreativeModeUsesNothingUp) {
    open({{"creative_mode", "true"}});
    ann.place("test:beast", {0, 0, 0});
    EXPECT_EQ(ann.wielded(), "test:beast");
    const ObjectRef pet = entities().at(0);
    // The nametag comes last, so that its form is the one that is answered below.
    for (const auto item : {"default:apple", "mobs:nametag"}) {
        ann.hold(item);
        ann.rightclick(pet);
        EXPECT_EQ(ann.wielded(), item);
    }
    // With an empty hand the naming still works, whereas outside creative mode a lost tag stops
    // it.
    ann.hold("");
    ann.submit({{"name", "Rex"}});
    EXPECT_EQ(pet.get_nametag().text, "Rex");
}

}  // namespace
}  // namespace tesselund::testing
