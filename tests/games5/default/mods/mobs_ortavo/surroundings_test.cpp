/*
 * Puts creatures among nodes, players and times of day and checks what these do to them, from
 * expiry, falls and damage to jumping, grazing and following. A test that needs a special creature
 * changes the shared kind or sets content before it calls open, because registration takes place
 * with the opening. After that it either steps the whole game or calls on_step, do_jump or
 * is_at_cliff directly, which leaves out everything else that a game step would do.
 */
#include "tests/games5/default/mods/mobs_ortavo/creature_test.h"

namespace tesselund::testing {
namespace {

using Surroundings = CreatureTest;

// A search made while the caller still loops over an earlier one, as a callback might.
TEST_F(Surroundings, EachSearchForObjectsNearKeepsItsOwnList) {
    open();
    // The two stand 10 nodes apart and the searches reach 1, so each search can find only one of
    // them.
    const ObjectRef here = add().object, there = add(east(10)).object;
    const auto listed = [](const NearbyObjects& near) {
        return std::vector<ObjectRef>(near.begin(), near.end());
    };
    const NearbyObjects outer = mobs().objects_near(HOME, 1);
    // The second round also covers a list that is handed out again after the first inner search
    // has let go of it.
    for (int round = 0; round < 2; ++round) {
        EXPECT_THAT(listed(mobs().objects_near(east(10), 1)), ElementsAre(there));
    }
    EXPECT_THAT(listed(outer), ElementsAre(here));
}

TEST_F(Surroundings, AWildCreatureExpiresOnlyAwayFromPlayers) {
    // All three creatures start with 1 second to live, so a step of 1.1 seconds is past the end
    // for any whose timer runs.
    kind.lifetimer = 1;
    open();
    MobEntity& watched = add({0, 1, -4});
    // Kept as an ObjectRef, which turns false when the object goes; a reference to the entity
    // would dangle.
    const ObjectRef alone = add().object;
    MobEntity& pet = add(east(3));
    pet.tamed = true;
    step(1.1);
    // Instead of expiring, the watched creature gets 20 seconds more. The tolerance allows for the
    // rest of the step being counted off already.
    EXPECT_NEAR(watched.lifetimer, 20, 0.2);
    EXPECT_FALSE(alone);
    // Exactly 1 still: the timer of a tame creature does not run at all, rather than being set
    // anew.
    EXPECT_EQ(pet.lifetimer, 1);
    EXPECT_THAT(log(LogLevel::action), Contains("lifetimer expired, removed test:beast"));
}

TEST_F(Surroundings, AFallHurtsBeyondFiveNodes) {
    open();
    MobEntity& low = add(HOME.above(5.5));
    MobEntity& high = add(east(3).above(7.5));
    // About 11 nodes beyond the five that are free, which is more than the 10 health it has, so
    // only the ObjectRef can be kept.
    const ObjectRef doomed = add(east(6).above(16)).object;
    step(3);
    EXPECT_EQ(low.health, 10);
    EXPECT_EQ(high.health, 8);
    EXPECT_FALSE(doomed);
}

TEST_F(Surroundings, LightWaterAndLavaHurtOnceASecond) {
    kind.light_damage = 1;
    kind.water_damage = 2;
    kind.lava_damage = 4;
    kind.floats = false;
    open();
    const struct {
        const char* node;
        double time_of_day, health;
    } cases[] = {
        {"air", 0.5, 9},
        {"air", 0.8, 10},
        {"default:water_source", 0, 8},
        {"default:lava_source", 0, 6},
    };
    for (const auto& c : cases) {
        set(nearest_cell(HOME), c.node);
        // Light hurts at 0.5, which is noon, but not at 0.8. Water and lava are tried at midnight
        // to keep light damage out of the sum: 10 - 2 = 8 and 10 - 4 = 6.
        core().time.set_timeofday(c.time_of_day);
        MobEntity& mob = add();
        // Three half seconds make 1.5 seconds, which holds one full second, so the damage must be
        // taken once and not at each step.
        mob.on_step(0.5);
        mob.on_step(0.5);
        mob.on_step(0.5);
        EXPECT_EQ(mob.health, c.health) << c.node << " at " << c.time_of_day;
        EXPECT_EQ(mob.describe()["standing_in"].text(), c.node);
    }
}

TEST_F(Surroundings, TheMapLimitsAreExclusive) {
    EXPECT_TRUE(within_limits({-30912.9, 0, 30927.9}, 0));
    EXPECT_FALSE(within_limits({-30913, 0, 0}, 0));
    // The second argument widens the position: 30926 + 2 = 30928 touches the upper limit, and
    // touching already counts as outside.
    EXPECT_FALSE(within_limits({0, 30926, 0}, 2));
}

TEST_F(Surroundings, ACreatureFloatsUpAndASwimmerOnLandFlops) {
    content = [](Mobs& mobs) {
        MobDefinition fish = beast();
        fish.fly = true;
        fish.fly_in = "default:water_source";
        mobs.register_mob("test:fish", fish);
    };
    open();
    // The stone goes in first and the water is then cut out of it, which leaves walls one node
    // thick and a lid at y 6 around a pool five nodes deep.
    fill({{-2, 1, -2}, {2, 6, 2}}, "default:stone");
    fill({{-1, 1, -1}, {1, 5, 1}}, "default:water_source");
    MobEntity& floater = add();
    MobEntity& swimming = add({1, 2, 1}, "test:fish");
    MobEntity& stranded = add(east(15).above(3), "test:fish");
    step(2);
    EXPECT_GT(floater.object.get_pos().y, 3);
    EXPECT_EQ(swimming.state, State::stand);
    EXPECT_EQ(stranded.state, State::flop);
    EXPECT_NEAR(stranded.object.get_pos().y, 1, 0.01);
}

TEST_F(Surroundings, ItJumpsOntoNodesButNotOntoFencesOrSnow) {
    kind.walk_chance = 50;
    open();
    const struct {
        const char* ahead;
        double lift;
        State state;
    } cases[] = {
        {"default:stone", 7, State::walk},
        {"default:snow", 0, State::walk},
        {"default:fence_wood", 0, State::stand},
        {"air", 0, State::stand},
    };
    // Only stone gives lift. The state tells the other outcomes apart: over snow the creature
    // walks on, while at a fence, or with nothing ahead, its walk ends.
    for (const auto& c : cases) {
        set({1, 1, 0}, c.ahead);
        MobEntity& mob = add();
        mob.state = State::walk;
        // The node under test is at x 1, so the creature has to look that way for it to count as
        // ahead.
        face(mob, east(1));
        do_jump(mob);
        EXPECT_EQ(mob.object.get_velocity().y, c.lift) << c.ahead;
        EXPECT_EQ(mob.state, c.state) << c.ahead;
    }
}

TEST_F(Surroundings, AWalkerStopsAtADropDeeperThanItsFear) {
    kind.fear_height = 2;
    open();
    MobEntity& mob = add(east(20));
    face(mob, east(21));
    EXPECT_TRUE(is_at_cliff(mob));
    set({21, -1, 0}, "default:stone");
    // The stone at y -1 is one node below the ground at y 0, and a drop of one is within the fear
    // height of 2.
    EXPECT_FALSE(is_at_cliff(mob));
}

TEST_F(Surroundings, GrazingShowsTheWoolOfACreatureThatWokeShorn) {
    kind.gotten_texture = {"shorn.png"};
    kind.gotten_mesh = "shorn.b3d";
    // A rate of 1 leaves nothing to luck, so one second on the grass is enough to be sure of a
    // graze.
    kind.replace_rate = 1;
    kind.replace_what = {"group:flora"};
    kind.replace_with = "air";
    open();
    MobEntity& mob = revive("return {gotten = true}");
    // With no grass there yet, this step shows that the saved flag alone brings the shorn look
    // back.
    step(1.1);
    EXPECT_THAT(mob.object.get_properties().textures, ElementsAre("shorn.png"));

    set(nearest_cell(HOME), "default:grass_3");
    step(1);
    EXPECT_EQ(node_at(nearest_cell(HOME)), "air");
    EXPECT_FALSE(mob.gotten);
    EXPECT_THAT(mob.object.get_properties().textures, ElementsAre("beast.png"));
    EXPECT_EQ(mob.object.get_properties().mesh, "beast.b3d");
}

TEST_F(Surroundings, AnNpcFollowsOnlyItsOwnerAndAnAnimalOnlyItsFood) {
    kind.follow = {"default:apple"};
    open();
    MobEntity& animal = add();
    MobEntity& npc = add({0, 1, 1});
    // Type, order and owner are changed on the live creature, so one registered kind serves as
    // both animal and npc.
    npc.type = MobType::npc;
    npc.order = Order::follow;
    npc.owner = "ann";
    ann.go(east(4));
    step(1.1);
    EXPECT_FALSE(animal.following);
    EXPECT_EQ(npc.following, ann.object());

    // Both conditions are swapped at once: the food is now in hand and the npc has another owner,
    // so each creature must change its mind.
    ann.hold("default:apple");
    npc.owner = "bob";
    step(1);
    EXPECT_EQ(animal.following, ann.object());
    EXPECT_FALSE(npc.following);

    // She still holds the apple, so distance alone ends the following: 4 nodes away she is
    // followed, 6 away she is not.
    ann.go(east(6));
    step(1);
    EXPECT_FALSE(animal.following);
}

}  // namespace
}  // namespace tesselund::testing
