/*
 * Acts out the life of a bed with two players, from placing and sleeping to respawning. The
 * fixture starts a game with two beds standing, and the tests drive it through the player handles,
 * then read back the nodes, the time of day and the stored spawn points. Both players count
 * towards ending the night, so a test that needs the night to last keeps one of them awake.
 */
#include "tesselund/games5/default/mods/beds/beds.h"

#include "tesselund/builtin/key_value_storage.h"
#include "tesselund/games5/default/mods/default/default.h"
#include "tesselund/games5/default/mods/protector/protector.h"
#include "tests/support/game_test.h"

namespace tesselund::testing {
namespace {

// A bed fills two cells: the foot, where it is placed, and the head, one further along z.
constexpr Cell FOOT = {4, 1, 0}, HEAD = {4, 1, 1}, OTHER_FOOT = {20, 1, 0};
constexpr double LATE = 0.9;

class Beds : public GameTest {
protected:
    void SetUp() override {
        // A protector_hurt of 20 is enough to kill, which the last test relies on.
        start({default_::module(), beds::module(), protector::module()},
              {{"protector_hurt", "20"}});
        join("ann");
        join("bob");
        for (const Cell foot : {FOOT, OTHER_FOOT}) {
            set(foot.below(), "default:stone");
            // The stone is what gets clicked, so the foot of the bed lands in the cell above it.
            ann.place("beds:bed", foot.below());
        }
    }
    void nightfall() { core().time.set_timeofday(LATE); }
    bool is_asleep(const Player& player) {
        return core().modules.get<beds::Beds>().player.contains(player.name());
    }
    // Kills the player to learn where the game puts them afterwards, so it also moves them and
    // ends any sleep.
    Position respawn_point(const Player& player) {
        player.object().set_hp(0);
        player.respawn();
        return player.object().get_pos();
    }

    const Player ann{*this, "ann"}, bob{*this, "bob"};
};

TEST_F(Beds, ComeAndGoAsAWhole) {
    EXPECT_EQ(ann.wielded(), "");
    // Digging one half takes the other along and gives back a single bed.
    ann.dig(HEAD);
    EXPECT_EQ(node_at(FOOT), "air");
    EXPECT_EQ(ann.wielded(), "beds:bed");

    set(HEAD, "default:stone");
    // The stone in the head's cell leaves only half the room, so nothing is placed and ann keeps
    // her bed.
    ann.place(FOOT.below());
    EXPECT_EQ(node_at(FOOT), "air");
    EXPECT_EQ(ann.wielded(), "beds:bed");

    // The callback is fetched first, while the foot still stands. Called for both cells in turn,
    // it yields one item in all, so a blast cannot double a bed.
    const auto blast = node(OTHER_FOOT).definition().on_blast;
    EXPECT_THAT(blast(OTHER_FOOT, 1), SizeIs(1));
    EXPECT_THAT(blast(OTHER_FOOT + Cell{0, 0, 1}, 1), IsEmpty());
}

TEST_F(Beds, EndTheNightOnceAllAreAsleep) {
    ann.place(FOOT);
    EXPECT_THAT(ann.chat(), ElementsAre("You can only sleep at night."));

    nightfall();
    // The head serves as well as the foot. With bob still up, the night goes on and ann is held in
    // place by a speed of 0.
    ann.place(HEAD);
    step(1);
    EXPECT_GT(core().time.get_timeofday(), LATE);
    EXPECT_EQ(ann.object().get_physics_override().speed, 0);
    // Bob is the last one awake, so morning comes at once, without a step, and both are released.
    bob.place(OTHER_FOOT);
    EXPECT_EQ(core().time.get_timeofday(), 0.25);
    EXPECT_FALSE(is_asleep(ann) || is_asleep(bob));
    EXPECT_EQ(ann.object().get_physics_override(), PhysicsOverride());

    nightfall();
    ann.place(FOOT);
    // With bob gone, ann is everyone, so his leaving ends the night too. The clock runs on during
    // the step, hence the tolerance.
    bob.leave();
    step();
    EXPECT_NEAR(core().time.get_timeofday(), 0.25, 0.01);
}

TEST_F(Beds, AreLeftInManyWays) {
    // Digging the bed stands last because the other ways need it to lie down in. Bob never sleeps
    // here, so the night cannot end by itself and hide a way that fails.
    const std::function<void()> ways[] = {
        [&] {
            ann.submit({{"leave", ""}});
        },
        [&] { ann.place(FOOT); },
        [&] {
            ann.go({0, 0, 0});
        },
        [&] { respawn_point(ann); },
        [&] { core().time.set_timeofday(NOON); },
        [&] { bob.dig(HEAD); },
    };
    for (const auto& get_up : ways) {
        nightfall();
        ann.place(FOOT);
        ASSERT_TRUE(is_asleep(ann));
        get_up();
        step();
        // The difference of the addresses is the index of the way that failed.
        EXPECT_FALSE(is_asleep(ann)) << &get_up - ways;
        EXPECT_EQ(ann.object().get_physics_override(), PhysicsOverride());
    }
}

TEST_F(Beds, AreWhereEachSleeperRespawnsAfterARestart) {
    nightfall();
    ann.place(FOOT);
    bob.place(OTHER_FOOT);
    const Position ann_slept = ann.object().get_pos(), bob_slept = bob.object().get_pos();
    EXPECT_TRUE(builtin::kv_get(core(), "p_ann_beds") == Value::record({{"spawn", ann_slept}}));

    restart();
    EXPECT_EQ(respawn_point(join("ann")), ann_slept);
    EXPECT_EQ(respawn_point(join("bob")), bob_slept);
    // Shows that the stored point really is at bob's own bed. Cat, who never slept, comes back at
    // the origin.
    EXPECT_EQ(nearest_cell(bob_slept), OTHER_FOOT);
    EXPECT_EQ(respawn_point(join("cat")), Position());
}

TEST_F(Beds, InAStrangersLandSetNoSpawnPointEvenWhenTheRefusalKills) {
    nightfall();
    bob.place(OTHER_FOOT);
    // The second click gets bob up again, with his own bed stored as his spawn point.
    bob.place(OTHER_FOOT);
    // Goes on the underside of the stone, out of the way of the bed it protects.
    ann.place("protector:protect", FOOT.below(), DOWN);
    bob.place(FOOT);
    EXPECT_EQ(bob.object().get_hp(), 0);
    EXPECT_FALSE(is_asleep(bob));
    // Dying during the refused attempt must not store the stranger's bed: bob returns to the one
    // he slept in before.
    bob.respawn();
    EXPECT_EQ(nearest_cell(bob.object().get_pos()), OTHER_FOOT);
}

}  // namespace
}  // namespace tesselund::testing
