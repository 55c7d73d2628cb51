/*
 * Checks what a refused question about claimed land costs a player: hit points, a turned view and
 * the wielded stack. The tests turn these penalties on through the settings given to claim,
 * provoke a refusal and then step the game, because a stack taken from the hand reaches the world
 * only later. The parameterized suite disturbs the player within that delay, and the last test
 * lets the penalties meet death, bones and worn armour.
 */
#include <numbers>

#include "tesselund/games5/default/mods/bones/bones.h"
#include "tesselund/games5/default/mods/harnock/harnock/harnock.h"
#include "tests/games5/default/mods/protector/claimed_land.h"

namespace tesselund::testing {
namespace {

using Penalties = ClaimedLand;

TEST_F(Penalties, HurtAndTurnAPlayerAtEveryRefusedQuestion) {
    claim({{"protector_hurt", "3"}, {"protector_flip", "true"}});
    const ObjectRef player = bob.object();
    bob.go({2, 2, 0});
    player.set_look_horizontal(4);
    player.set_look_vertical(0.5);

    refuses(bob, HOME);
    EXPECT_NEAR(player.get_look_horizontal(), 4 - std::numbers::pi, 1e-9);
    EXPECT_NEAR(player.get_look_vertical(), -0.5, 1e-9);
    refuses(bob, HOME.above(3));
    // Both refusals together lift the player by 0.8, from 2 to 2.8, and cost 3 points each, which
    // turns 20 into 14.
    EXPECT_EQ(player.get_pos(), (Position{2, 2.8, 0}));
    EXPECT_EQ(player.get_hp(), 14);
}

TEST_F(Penalties, ThrowTheWieldedStackUpFromWhereThePlayerIsByThen) {
    claim({{"protector_drop", "true"}});
    bob.place("default:cobble 7", HOME.below(), {1, 0, 0});
    EXPECT_EQ(bob.wielded(), "");
    bob.go({10, 0, 10});
    // The hand is already empty, but nothing comes out in the first step. The player has moved by
    // then, so the stack must appear at the new place.
    step();
    EXPECT_THAT(entities(), IsEmpty());
    step();
    ASSERT_THAT(entities(), SizeIs(1));
    EXPECT_LT(distance(entities()[0].get_pos(), {10, 0, 10}), 0.5);
    EXPECT_GT(entities()[0].get_velocity().y, 4);
}

struct Interruption {
    const char* name;
    void (*happen)(Game&, const Player&);
};

class DropPenalty : public ClaimedLand, public ::testing::WithParamInterface<Interruption> {};

TEST_P(DropPenalty, LeavesTheStackInTheWorldOnceAndTouchesNothingElse) {
    claim({{"protector_drop", "true"}});
    set({20, -1, 20}, "default:stone");
    set({2, 1, 0}, "default:dirt");
    bob.hold("default:cobble 7");
    // OtherSlot wields the slot of the apples and Refill moves them into the hand, so a late drop
    // that read the wielded slot again would throw them out.
    bob.give("default:apple 3");
    bob.dig({2, 1, 0});

    GetParam().happen(*this, bob);
    step(0.3);
    // The counts below need bob in the game, and some interruptions take him out of it.
    if (!core().players.get_player_by_name("bob")) join("bob");
    step();
    EXPECT_THAT(dropped_items(), ElementsAre(Pair("default:cobble", 7)));
    EXPECT_EQ(bob.count("default:cobble"), 0);
    EXPECT_EQ(bob.count("default:apple"), 3);
}

const Interruption INTERRUPTIONS[] = {
    {"OtherSlot", [](Game&, const Player& bob) { bob.wield(1); }},
    {"Refill", [](Game&, const Player& bob) { bob.move(bob.slot(1), bob.slot(0)); }},
    {"Death", [](Game&, const Player& bob) { bob.object().set_hp(0); }},
    {"Leaving", [](Game&, const Player& bob) { bob.leave(); }},
    {"Shutdown", [](Game& game, const Player&) { game.restart(); }},
};
INSTANTIATE_TEST_SUITE_P(, DropPenalty, ::testing::ValuesIn(INTERRUPTIONS),
                         [](const auto& info) { return info.param.name; });

TEST_F(Penalties, ThatKillDoSoOnceAndLoseNothing) {
    int deaths = 0;
    const auto count_deaths = [&deaths](Core& core) {
        core.hooks.on_dieplayer.add([&deaths](ObjectRef) { ++deaths; });
    };
    claim({{"protector_hurt", "20"}, {"protector_flip", "true"}, {"protector_drop", "true"}},
          {bones::module(), harnock::module(), test_module(count_deaths)});
    const Cell grave = {3, 1, 0};
    bob.go(Position(grave).above(0.2));
    bob.hold("harnock:helmet_steel");
    bob.move(bob.slot(0), {InventoryLocation::detached("bob_armor"), "armor"});
    bob.place("default:cobble 7", HOME.below(), {1, 0, 0});
    step(1.1);

    EXPECT_EQ(deaths, 1);
    // The stack that was due to be thrown lies in the grave instead, next to the helmet from the
    // detached armour list.
    EXPECT_EQ(list_at(grave)[0], "default:cobble 7");
    EXPECT_THAT(list_at(grave)[1], StartsWith("harnock:helmet_steel"));
    EXPECT_EQ(bob.count("default:cobble"), 0);
    EXPECT_THAT(dropped_items(), IsEmpty());
}

}  // namespace
}  // namespace tesselund::testing
