/*
 * Follows armor while it is worn: who may move it, how blows wear it out, what it shields from and
 * where it goes when its owner dies. Ann wears the pieces, and hp(), worn() and totals() read her
 * state. Much of the work happens on timers, so tests call step() to pass the delay after a join
 * or a death, usually with 1.1 seconds for a delay of one. The Dying fixture adds a fixed place of
 * death and a way to read the bones there.
 */
#include "tesselund/games5/default/mods/bones/bones.h"
#include "tesselund/games5/default/mods/fire/fire.h"
#include "tesselund/games5/default/mods/harnock/hazmat_suit/hazmat_suit.h"
#include "tests/games5/default/mods/harnock/armory.h"

namespace tesselund::testing {
namespace {

using Wearing = Armory;

constexpr const char *HELMET = "harnock:helmet_steel", *BOOTS = "harnock:boots_steel";
constexpr const char* SUIT = "hazmat_suit:suit_hazmat";

TEST_F(Wearing, IsUpToTheOwnerAloneAndOutlastsARestart) {
    begin();
    // Nine dirt are offered, but a slot takes a single item, so one is worn.
    wear({HELMET, BOOTS, "default:dirt 9"});
    ann.move(armor_slot(0), armor_slot(1));
    const Player bob = join("bob");
    bob.hold(HELMET);
    // Bob tries to put a piece in, take one out and shift one within ann's list. The unchanged
    // list below shows that all three are refused.
    bob.move(bob.slot(0), armor_slot(4));
    bob.move(armor_slot(0), bob.slot(1));
    bob.move(armor_slot(1), armor_slot(5));
    EXPECT_THAT(worn(), ElementsAre(BOOTS, HELMET, "default:dirt", "", "", ""));

    restart();
    join("ann");
    // The totals are first computed a little after the join, so the armor groups cannot be checked
    // before this step.
    step(1.1);
    EXPECT_THAT(worn(), ElementsAre(BOOTS, HELMET, "default:dirt", "", "", ""));
    EXPECT_EQ(ann.object().get_armor_groups().get("fleshy"), 82);
    EXPECT_THAT(ann.object().get_inventory_formspec(), HasSubstr("list[detached:ann_armor;armor;"));
}

TEST_F(Wearing, LeavesOnlyALogLineForAPlayerWhoIsGoneBeforeTheFirstTotals) {
    begin();
    ann.leave();
    step(1.1);
    // One recomputation for an absent player logs exactly these two lines; the next test relies on
    // that when it halves the number of errors.
    EXPECT_THAT(take_errors(), ElementsAre("harnock: Player reference is nil [set_player_armor]",
                                           "harnock: Player reference is nil [update_inventory]"));
}

// As many as are configured, each at its time after the join.
TEST_F(Wearing, RecomputesAsOftenAsConfiguredAfterAJoin) {
    // The fraction is dropped, leaving 150 recomputations. At 0.1 seconds apart, 50 fall within
    // 5.02 seconds, and the next 20 seconds bring only the remaining 100 instead of 200.
    configure("ARMOR_INIT_TIMES = 150.5\nARMOR_INIT_DELAY = 0.1");
    begin();
    ann.leave();
    const auto recomputations = [this] { return take_errors().size() / 2; };
    step(5.02);
    EXPECT_EQ(recomputations(), 50);
    step(20);
    EXPECT_EQ(recomputations(), 100);
}

TEST_F(Wearing, SoftensAPunchAndWearsEveryPiece) {
    begin();
    Texts pieces = full_set("harnock", "steel");
    // The second helmet is worn down like the rest and enters the state and count after the blow,
    // so both are reckoned with five pieces.
    pieces.push_back(HELMET);
    wear(pieces);
    const Player bob = join("bob");
    bob.hold("default:sword_steel");
    bob.punch(ann.object());
    EXPECT_EQ(hp(), 18);
    ann.object().set_hp(20);
    EXPECT_EQ(worn()[4], "harnock:helmet_steel 1 450");
    EXPECT_EQ(totals().state, 5 * 450);
    EXPECT_EQ(totals().count, 5);
}

TEST_F(Wearing, EndsWhenAPieceBreaks) {
    begin({hazmat_suit::module()});
    int told = 0;
    // The callback is set before the suit is put on, so the final count of 66 also shows that it
    // runs once per blow and not for the dressing.
    armor().update_armor = [&told](ObjectRef) { ++told; };
    wear({SUIT});
    for (int blow = 1; blow <= 66; ++blow) {
        ASSERT_NE(worn()[0], "") << blow;
        hurt(1);
        // Health is restored after every blow so that ann outlives the suit.
        ann.object().set_hp(20);
    }
    EXPECT_EQ(worn()[0], "");
    EXPECT_THAT(ann.chat(), ElementsAre("Your Hazmat Suit got destroyed!"));
    EXPECT_EQ(ann.object().get_armor_groups().get("fleshy"), 100);
    EXPECT_EQ(told, 66);
}

TEST_F(Wearing, CancelsDamageByTheHealChance) {
    begin({test_module([](Core& core) {
        core.items.register_tool("test:charm", {.groups = {{"armor_heal", 40}}});
    })});
    wear({"test:charm"});
    int cancelled = 0;
    for (int blow = 0; blow < 2000; ++blow) {
        hurt(1);
        cancelled += hp() == 20;
        ann.object().set_hp(20);
    }
    // The expected share is 39 percent, not 40: 780 of 2000. The standard deviation is about 22,
    // so a margin of 70 rarely fails by chance.
    EXPECT_NEAR(cancelled, 780, 70);
}

TEST_F(Wearing, AdminPiecesYieldOnlyToInstantKills) {
    begin();
    ann.hold("adminboots");
    ann.drop();
    EXPECT_EQ(ann.wielded(), "harnock:boots_admin");
    EXPECT_THAT(dropped_items(), IsEmpty());

    wear({"adminboots", HELMET});
    // A blow of 100 is still healed in full, while 101 counts as an instant kill that the pieces
    // do not stop.
    hurt(100);
    EXPECT_EQ(hp(), 20);
    hurt(101);
    EXPECT_EQ(hp(), 0);
    ann.respawn();

    const Player bob = join("bob");
    // The command ignores the name and kills the one who typed it.
    EXPECT_THAT(ann.say("/kill bob"), IsEmpty());
    EXPECT_EQ(hp(), 0);
    EXPECT_EQ(bob.object().get_hp(), 20);
    // Three lots of damage have struck by now, but the helmet shows the wear of only one.
    EXPECT_EQ(worn()[1], "harnock:helmet_steel 1 450");
}

TEST_F(Wearing, ShieldsFromTheHotNodesThatItIsGoodFor) {
    const auto register_cloak = [](Core& core) {
        core.items.register_tool("test:cloak", {.groups = {{"armor_torso", 1}, {"armor_fire", 3}}});
    };
    begin({fire::module(), installed("ethereal"), test_module(register_cloak)});
    struct Case {
        const char *piece, *head, *feet;
        int damage;
    };
    // Heat from head and feet is not added up: torch and lava together cost 8, not 9. The cloak's
    // fire value of 3 is enough for the flame but does nothing against lava.
    const Case cases[] = {
        {"", "default:torch", "default:lava_source", 8},
        {"", "default:torch", "air", 1},
        {"test:cloak", "fire:permanent_flame", "air", 0},
        {"test:cloak", "fire:permanent_flame", "default:lava_source", 8},
    };
    // The stone goes in first, because it also fills the two cells that each case then sets.
    fill(Area::around({}, 2), "default:stone");
    for (const Case& c : cases) {
        wear({c.piece});
        set({0, 1, 0}, c.head);
        set({0, 0, 0}, c.feet);
        ann.object().set_hp(20);
        // Starting the timer at 0.95 brings the next check within the half-second step.
        armor().timer = 0.95;
        step(0.5);
        EXPECT_EQ(20 - hp(), c.damage) << c.piece << " " << c.head << " " << c.feet;
    }
    // The lava itself no longer hurts, so the damage measured above comes from the armor's own
    // check.
    EXPECT_EQ(core().items.find("default:lava_source")->damage_per_second, 0);
}

TEST_F(Wearing, KeepsADiversBreathAndLeavesFireToTheHostByDefault) {
    begin({hazmat_suit::module()});
    wear({SUIT});
    fill(Area::around({}, 3), "default:water_source");
    step(30);
    EXPECT_GE(ann.object().get_breath(), 9);
    // The item string carries no wear, so half a minute under water costs the suit nothing.
    EXPECT_EQ(worn()[0], SUIT);
    EXPECT_EQ(core().items.find("default:lava_source")->damage_per_second, 8);
    EXPECT_THAT(console(), Contains("[harnock] Fire Nodes disabled"));
}

class Dying : public Armory {
protected:
    static constexpr Cell GRAVE = {3, 0, 0};

    // Kills ann with boots and a helmet on. The pieces leave her at once, before any step, and
    // what becomes of them is left to the calling test. An empty carried item leaves her with
    // nothing else to lose.
    void die_in_armor(std::string_view carried = "default:apple") {
        wear({"", BOOTS, HELMET});
        ann.hold(carried);
        ann.go(GRAVE);
        ann.say("/kill");
        EXPECT_EQ(worn(), Texts(6));
        EXPECT_EQ(totals().level, 0);
    }
    Texts first_in_bones() {
        Texts items = list_at(GRAVE);
        // Pads a short list with empty strings and cuts a long one, so that three elements can
        // always be compared.
        items.resize(3);
        return items;
    }
};

TEST_F(Dying, PutsThePiecesIntoTheBonesASecondLater) {
    begin({bones::module()});
    die_in_armor();
    // Checked at 0.9 and 1.1 seconds after the death, on both sides of the one-second delay.
    step(0.9);
    EXPECT_THAT(first_in_bones(), ElementsAre("default:apple", "", ""));
    step(0.2);
    EXPECT_THAT(first_in_bones(), ElementsAre("default:apple", BOOTS, HELMET));
}

TEST_F(Dying, HandsThePiecesOverBeforeAShutdown) {
    begin({bones::module()});
    die_in_armor();
    // No time passes before the shutdown, so the pending handover has to be completed by it.
    restart();
    EXPECT_THAT(first_in_bones(), ElementsAre("default:apple", BOOTS, HELMET));
}

TEST_F(Dying, HandsThePiecesOverAfterThePlayerHasLeft) {
    begin({bones::module()});
    // Lets the first totals run while ann is still there; otherwise they would log errors after
    // she leaves.
    step(1.1);
    die_in_armor();
    ann.leave();
    step(10);
    EXPECT_THAT(first_in_bones(), ElementsAre("default:apple", BOOTS, HELMET));
}

TEST_F(Dying, DropsThePiecesThatNoBonesOfThePlayersOwnTake) {
    begin({bones::module()});
    die_in_armor("");
    step(1.1);
    EXPECT_THAT(log(LogLevel::warning), Contains("Failed to add armor to bones node."));
    EXPECT_THAT(dropped_items(), ElementsAre(Pair(BOOTS, 1), Pair(HELMET, 1)));

    ann.respawn();
    die_in_armor();
    // The owner is changed within the second before the handover, so the pieces find bones that
    // are not ann's. The drops then add up to two of each.
    meta(GRAVE).set_string("owner", "bob");
    step(1.1);
    EXPECT_THAT(dropped_items(), ElementsAre(Pair(BOOTS, 2), Pair(HELMET, 2)));
}

TEST_F(Dying, DestroysThePiecesWhereSoConfigured) {
    configure("ARMOR_DESTROY = true");
    begin({bones::module()});
    die_in_armor();
    step(1.1);
    EXPECT_THAT(first_in_bones(), ElementsAre("default:apple", "", ""));
    EXPECT_THAT(dropped_items(), IsEmpty());
}

}  // namespace
}  // namespace tesselund::testing
