/*
 * Checks how an NPC answers clicks, which depends on who owns it and what the clicking player
 * holds. Gold buys a gift from the list shared through `npc.mobs`, while other clicks by the owner
 * switch its order between follow and stand, even when the item has an effect of its own.
 */
#include "tesselund/games5/default/mods/mobs_npc/mobs_npc.h"
#include "tests/games5/default/mods/mobs_ortavo/pack_test.h"

namespace tesselund::testing {
namespace {

class Npc : public PackTest {
protected:
    void SetUp() override { play({mobs_ortavo::module(), mobs_npc::module()}); }
};

TEST_F(Npc, GivesAnybodyOneGiftFromTheListForGold) {
    const mobs::MobEntity& npc = add("mobs_npc:npc", "bob");
    // With one entry in the list, the random gift is certain.
    npc.mobs.npc_drops = {"default:apple"};
    click(npc, "default:gold_lump 2");
    EXPECT_THAT(dropped_items(), ElementsAre(Pair("default:apple", 1)));
    EXPECT_THAT(ann.chat(), ElementsAre("NPC dropped you an item for gold!"));

    npc.mobs.npc_drops.clear();
    ann.rightclick(npc.object);
    // The first gift took one of the two lumps. With nothing to give, the NPC must not take the
    // other.
    EXPECT_EQ(ann.wielded(), "default:gold_lump");
}

TEST_F(Npc, TakesOrdersFromItsOwnerAlone) {
    const mobs::MobEntity& strangers = add("mobs_npc:npc", "bob");
    click(strangers, "");
    EXPECT_EQ(strangers.order, mobs::Order::follow);

    const mobs::MobEntity& own = add("mobs_npc:npc", "ann");
    click(own, "");
    EXPECT_EQ(own.order, mobs::Order::stand);
    click(own, "");
    EXPECT_EQ(own.order, mobs::Order::follow);
    EXPECT_THAT(ann.chat(),
                ElementsAre("bob is owner!", "NPC stands still.", "NPC will follow you."));
}

TEST_F(Npc, SwitchesItsOrderAlsoWhenItsOwnerCapturesOrNamesIt) {
    const mobs::MobEntity& named = add("mobs_npc:npc", "ann");
    click(named, "mobs:nametag");
    EXPECT_EQ(ann.form().value().name, "mobs_nametag");
    EXPECT_EQ(named.order, mobs::Order::stand);

    forget_events();
    const ObjectRef caught = add("mobs_npc:npc", "ann").object;
    ann.hold("mobs:magic_lasso");
    int clicks = 0;
    for (; caught && clicks < 50; ++clicks) ann.rightclick(caught);
    EXPECT_EQ(ann.count("mobs_npc:npc"), 1);
    // Each click switches the order, the one that catches the NPC included. It starts at follow,
    // so an odd number ends at stand: three clicks give stand, follow, stand.
    EXPECT_EQ(ann.chat().back(), clicks % 2 ? "NPC stands still." : "NPC will follow you.");
}

}  // namespace
}  // namespace tesselund::testing
