/*
 * Places an armour stand as ann, moves pieces on and off it, and checks the figure that shows
 * them. The stand keeps each kind of piece in a list of its own, while the figure is a separate
 * entity whose texture has to follow those lists. Later tests try to part the two by digging,
 * blasts, falling sand and a restart. Fire and explosives are loaded along with the stands.
 */
#include <numbers>

#include "tesselund/games5/default/mods/fire/fire.h"
#include "tesselund/games5/default/mods/harnock/harnock_stand/harnock_stand.h"
#include "tesselund/games5/default/mods/tnt/tnt.h"
#include "tests/games5/default/mods/harnock/armory.h"

namespace tesselund::testing {
namespace {

constexpr Cell STAND = {3, 1, 0};
constexpr const char* DISPLAY = "harnock_stand:armor_entity";

class Stands : public Armory {
protected:
    void set_up(std::string_view stand) {
        begin({harnock_stand::module(), fire::module(), tnt::module()});
        set(STAND.below(), "default:stone");
        // Ann places the stand as a player would, which makes her the owner of a locked one.
        ann.place(stand, STAND.below());
    }
    static Slot on_stand(std::string list) {
        return {InventoryLocation::node(STAND), std::move(list)};
    }
    // Whether the stand took it.
    static bool put(const Player& player, std::string_view item, std::string list) {
        player.hold(item);
        player.move(player.slot(0), on_stand(std::move(list)));
        // A refused piece stays in the hand, so an empty hand shows that the stand took it.
        return player.wielded().empty();
    }
    ObjectRef display() {
        const std::vector<ObjectRef> found = entities(DISPLAY);
        // There must be exactly one figure, so every look at the display also checks for doubles.
        EXPECT_THAT(found, SizeIs(1));
        return found.at(0);
    }
    std::string outfit() { return display().get_properties().textures.at(0); }
};

TEST_F(Stands, ShowThePiecesThatFitTheirSlots) {
    set_up("harnock_stand:armor_stand");
    EXPECT_FALSE(put(ann, "harnock:helmet_steel", "armor_torso"));
    EXPECT_FALSE(put(ann, "default:sword_steel", "armor_head"));
    EXPECT_TRUE(put(ann, "harnock:boots_wood", "armor_feet"));
    EXPECT_TRUE(put(ann, "harnock:helmet_steel", "armor_head"));
    // Both this move and the digging after it must be refused, since a helmet does not fit the
    // legs and the stand still holds pieces.
    ann.move(on_stand("armor_head"), on_stand("armor_legs"));
    ann.dig(STAND);
    // The helmet comes first in the texture although the boots went on first.
    EXPECT_EQ(outfit(), "harnock_helmet_steel.png^harnock_boots_wood.png");

    const Player bob = join("bob");
    bob.move(on_stand("armor_head"), bob.slot(0));
    bob.move(on_stand("armor_feet"), bob.slot(1));
    EXPECT_EQ(outfit(), "harnock_trans.png");
    ann.dig(STAND);
    // The figure goes with its stand.
    EXPECT_THAT(entities(), IsEmpty());
}

TEST_F(Stands, WhenLockedServeTheirOwnerButAreDugByAnybodyOnceEmpty) {
    set_up("harnock_stand:locked_armor_stand");
    EXPECT_EQ(meta(STAND).get_string("infotext"), "Armor Stand (owned by ann)");
    const Player bob = join("bob"), cat = join("cat");
    EXPECT_FALSE(put(bob, "harnock:helmet_steel", "armor_head"));
    EXPECT_TRUE(put(ann, "harnock:helmet_steel", "armor_head"));
    // Slot 1 is used because bob's refused helmet is still in slot 0. That this attempt fails
    // shows when cat finds the helmet on the stand.
    bob.move(on_stand("armor_head"), bob.slot(1));
    cat.grant({"protection_bypass"});
    cat.move(on_stand("armor_head"), cat.slot(0));
    EXPECT_EQ(cat.wielded(), "harnock:helmet_steel");
    bob.dig(STAND);
    EXPECT_EQ(node_at(STAND), "air");
}

TEST_F(Stands, WithPiecesOnThemAreNotBrokenByFallingSand) {
    set_up("harnock_stand:locked_armor_stand");
    put(ann, "harnock:helmet_steel", "armor_head");
    set(STAND.above(4), "default:sand");
    // The punch sets the sand falling; two seconds are enough for it to land.
    ann.punch(STAND.above(4));
    step(2);
    EXPECT_THAT(list_at(STAND, "armor_head"), ElementsAre("harnock:helmet_steel"));
    // The sand ends as an item, because it may not take the cell of a loaded stand.
    EXPECT_THAT(dropped_items(), ElementsAre(Pair("default:sand", 1)));
}

TEST_F(Stands, KeepExactlyOneFigureInTheirCell) {
    set_up("harnock_stand:armor_stand");
    // Swapping keeps the stand's lists. The value 5 lies beyond the four plain directions, yet the
    // figure must still face a quarter turn, at 3*pi/2.
    core().world.swap_node(STAND, node(STAND).with_param2(5));
    put(ann, "harnock:helmet_steel", "armor_head");
    // All mishaps hit the same stand one after another, so each relies on the repair of the one
    // before.
    const std::function<void()> mishaps[] = {
        [&] { core().objects.add_entity(STAND, DISPLAY); },
        [&] { core().objects.add_entity(STAND.above(4), DISPLAY); },
        [&] {
            display().set_pos(Position(STAND) + Vector{2, 0, 0});
        },
        [&] {
            display().set_pos(Position(STAND) + Vector{0.5, 0, 0});
        },
        [&] {
            // The blast gives no drops and takes the figure away at once, so the stand has to make
            // a new one.
            EXPECT_THAT(node(STAND).definition().on_blast(STAND, 1), IsEmpty());
            EXPECT_THAT(entities(), IsEmpty());
        },
        [&] {
            ann.hold("default:sword_steel");
            ann.punch(display());
        },
        // Too far to reach the stand, near enough to throw the figure.
        [&] {
            tnt::boom(core(), STAND + Cell{0, 0, 3}, {.name = "tnt:tnt", .radius = 2});
        },
        [&] { restart(), join("ann"); },
    };
    for (const auto& happen : mishaps) {
        // The loop variable refers to the array element itself, so the difference is its index,
        // from 0 to 7.
        SCOPED_TRACE(&happen - mishaps);
        happen();
        // Repair is not immediate: the stand gets 1.2 seconds to bring back a single figure at its
        // exact place.
        step(1.2);
        EXPECT_EQ(display().get_pos(), Position(STAND));
        EXPECT_DOUBLE_EQ(display().get_yaw(), 3 * std::numbers::pi / 2);
        EXPECT_EQ(outfit(), "harnock_helmet_steel.png");
    }
}

}  // namespace
}  // namespace tesselund::testing
