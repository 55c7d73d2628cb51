/*
 * Checks the protection nodes themselves: their member form, who may manage or dig them, the
 * display of their area, blasts, removal by an operator, and the protected door and chest. Form
 * input comes either from submit, which answers the form that a player has open, or from forge,
 * which hands fields to the hooks under any name. Owner and members are kept in the node's
 * metadata, so that is where most results are read.
 */
#include "tesselund/games5/default/mods/doors/doors.h"
#include "tesselund/games5/default/mods/fire/fire.h"
#include "tesselund/games5/default/mods/tnt/tnt.h"
#include "tests/games5/default/mods/protector/claimed_land.h"

namespace tesselund::testing {
namespace {

class ProtectionNodes : public ClaimedLand {
protected:
    // As a client may, under any form name.
    void forge(const Player& player, std::string_view formname, const Fields& fields) {
        // Every hook gets the fields, whatever the ones before it return.
        for (const auto& hook : core().hooks.on_player_receive_fields) {
            hook.call(player.object(), formname, fields);
        }
    }
};

TEST_F(ProtectionNodes, ListTheMembersThatTheOwnerEnters) {
    claim();
    ann.place(HOME);
    EXPECT_EQ(ann.form().value().name, "protector:node_(0,1,0)");
    ann.submit({{"protector_add_member", " bob  x];y bob cat"}});
    // The names are split at spaces, the empty pieces between double spaces are dropped and the
    // second bob is ignored.
    EXPECT_EQ(meta(HOME).get_string("members"), "bob x];y cat");
    // A bracket or semicolon in a name would end the form element early, so both must be escaped.
    EXPECT_THAT(ann.form().value().text, HasSubstr(R"(;protector_del_member_x\]\;y;X])"));

    ann.submit({{"protector_del_member_x];y", "X"}, {"protector_del_member_cat", "X"}});
    EXPECT_EQ(meta(HOME).get_string("members"), "bob");

    // With bob already there these make 13 members. The form shows 12, up to k, and no longer
    // offers the field to add more, but last is still a member and may build.
    ann.submit({{"protector_add_member", "a b c d e f g h i j k last"}});
    EXPECT_THAT(ann.form().value().text, HasSubstr("protector_del_member_k"));
    EXPECT_THAT(ann.form().value().text, Not(HasSubstr("last")));
    EXPECT_THAT(ann.form().value().text, Not(HasSubstr("protector_add_member")));
    EXPECT_FALSE(core().is_protected(HOME, "last"));

    // Clears the form seen so far, so that one shown again after closing would be noticed.
    forget_events();
    ann.submit({{"close_me", ""}});
    EXPECT_FALSE(ann.form());
}

TEST_F(ProtectionNodes, AreManagedByTheirOwnerAlone) {
    claim();
    protector::add_member(meta(HOME), "bob");
    bob.place(HOME);
    forge(bob, "protector:node_(0,1,0)", {{"protector_add_member", "cat"}});
    bob.dig(HOME);
    // One refusal each for opening the form, for the forged fields and for digging: a member may
    // build here but not manage the node.
    EXPECT_EQ(bob.chat(), Texts(3, OWNED_BY_ANN));
    EXPECT_FALSE(bob.form());
    EXPECT_EQ(meta(HOME).get_string("members"), "bob");

    ann.dig(HOME);
    EXPECT_EQ(ann.count("protector:protect"), 1);
}

TEST_F(ProtectionNodes, AreAllThatTheMemberFormWritesTo) {
    claim();
    const Cell chest = {9, 0, 0};
    set(chest, "default:chest");
    const Metadata before = meta(chest).to_table();
    // A position that holds another kind of node, no position at all, and a number far too large
    // for a node's position.
    for (const char* form :
         {"protector:node_(9,0,0)", "protector:node_", "protector:node_(1e99,0,0)"}) {
        forge(bob, form, {{"protector_add_member", "bob"}});
    }
    EXPECT_TRUE(meta(chest).to_table() == before);
    EXPECT_FALSE(bob.form());
}

TEST_F(ProtectionNodes, ShowTheirAreaForFiveSecondsToThoseWhoMayBuild) {
    claim();
    bob.punch(HOME);
    EXPECT_THAT(entities(), IsEmpty());
    ann.punch(HOME);
    // 4.9 seconds are just short of the five, and 0.2 more make 5.1, just past them.
    step(4.9);
    EXPECT_THAT(entities("protector:display"), SizeIs(1));
    step(0.2);
    EXPECT_THAT(entities(), IsEmpty());
}

TEST_F(ProtectionNodes, OutlastABlastThatHeedsNoProtection) {
    claim({{"enable_tnt", "true"}}, {fire::module(), tnt::module()});
    const Cell logo = HOME + Cell{1, 0, 0};
    set(logo.below(), "default:stone");
    ann.place("protector:protect2", logo.below());
    // Gives the metadata a member as well as an owner, so that the comparison covers both.
    protector::add_member(meta(HOME), "bob");
    const Metadata before = meta(HOME).to_table();
    tnt::boom(core(), HOME + Cell{0, 0, 1}, {.name = "tnt:tnt", .ignore_protection = true});
    // The stone under the node is gone, which proves that the blast did reach this place.
    EXPECT_EQ(node_at(HOME.below()), "air");
    EXPECT_TRUE(meta(HOME).to_table() == before);
    EXPECT_EQ(node_at(logo), "protector:protect2");
    EXPECT_EQ(meta(logo).get_string("owner"), "ann");
}

TEST_F(ProtectionNodes, OfNamedOwnersAreRemovedForAnOperator) {
    claim();
    place_protector(bob, {15, 1, 0});
    bob.grant({"server"});
    EXPECT_THAT(ann.say("/delprot bob"), ElementsAre(HasSubstr("missing privileges: server")));
    // Whole names are compared, so bobby does not stand for bob, whose own node is still there
    // below.
    EXPECT_THAT(bob.say("/delprot bobby  ann"), IsEmpty());
    EXPECT_THAT(bob.say("/delprot"), ElementsAre("Protector Names to remove: bobby  ann"));
    // The command only sets the list; the nodes go while the game runs on.
    step(8.1);
    EXPECT_EQ(node_at(HOME), "air");
    EXPECT_EQ(node_at({15, 1, 0}), "protector:protect");

    // After the reset ann's new node outlasts the same span of time that removed the last one.
    EXPECT_THAT(bob.say("/delprot -"), ElementsAre("Name List Reset"));
    place_protector(ann, HOME);
    step(8.1);
    EXPECT_EQ(node_at(HOME), "protector:protect");
}

TEST_F(ProtectionNodes, KeepStrangersFromTheProtectedDoorAndChest) {
    claim({}, {doors::module()});
    const Cell door = {2, 1, 0}, chest = {4, 1, 0};
    fill({door.below(), chest.below()}, "default:stone");
    ann.place("protector:door_wood", door.below());
    ann.place("protector:chest", chest.below());
    const Slot stored = {InventoryLocation::node(chest), "main", 0};
    ann.hold("default:apple 5");
    ann.move(ann.slot(0), stored);
    // Even the owner's digging must leave a chest that holds something, or the checks below would
    // find neither the chest nor its apples.
    ann.dig(chest);

    // The same clicks are made first as a stranger and then as a member, so membership is the only
    // thing that can open the door and the chest.
    for (const bool is_member : {false, true}) {
        if (is_member) protector::add_member(meta(HOME), "bob");
        bob.place(door);
        bob.place(chest);
        bob.move(stored, bob.slot(1));
        EXPECT_EQ(doors::get(core(), door).value().state(), is_member);
        EXPECT_EQ(bob.form().has_value(), is_member);
        EXPECT_EQ(bob.count("default:apple"), is_member ? 5 : 0);
    }
}

}  // namespace
}  // namespace tesselund::testing
