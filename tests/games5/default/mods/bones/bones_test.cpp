/*
 * Follows a dead player's belongings into the bones node, onto the ground or back to the player.
 * Each test calls begin, which starts the game with its settings and gives ann a known set of
 * items, then lets her die at one cell and looks at the node's list, its metadata and the dropped
 * items. Bob is the stranger who tries to get at them. The mode and the protection check are
 * consulted at the time of death, so tests may change them in between.
 */
#include "tesselund/games5/default/mods/bones/bones.h"

#include "tesselund/games5/default/mods/default/default.h"
#include "tesselund/games5/default/mods/fire/fire.h"
#include "tesselund/games5/default/mods/tnt/tnt.h"
#include "tests/support/game_test.h"

namespace tesselund::testing {
namespace {

constexpr Cell GRAVE = {4, 1, 0};

class Bones : public GameTest {
protected:
    void begin(SettingList settings = {}) {
        // try_emplace adds the setting only if the test has not given its own value.
        settings.try_emplace("enable_tnt", "true");
        start({default_::module(), bones::module(), fire::module(), tnt::module()},
              std::move(settings));
        join("bob");
        // Off centre on purpose: 3.5, 0.6 and 0.4 round to 4, 1 and 0, which is GRAVE.
        join("ann").go({3.5, 0.6, 0.4});
        // The three stacks cover a middle slot, the last slot and the craft grid, and slot 0 stays
        // free for the craft stack to move into.
        put(ann, "main", 2, "default:apple 5");
        put(ann, "main", 31, "default:pick_steel 1 700");
        put(ann, "craft", 4, "default:stick 2");
    }
    void put(const Player& player, std::string_view list, int slot, std::string_view item) {
        player.inventory().set_stack(list, slot, core().items.stack(item));
    }
    // Leaves the first slots free.
    void fill_pockets(const Player& player, int first) {
        // Overwrites what was there. From 0 it fills all 32 slots; from 1 it leaves slot 0 alone.
        for (int slot = first; slot < 32; ++slot) put(player, "main", slot, "default:dirt 99");
    }
    // Holds for every name, the owner of the bones included.
    void protect_everything() {
        core().is_protected = [](Position, std::string_view) { return true; };
    }
    void die() { ann.object().set_hp(0); }
    static Slot in_bones(int index) { return {InventoryLocation::node(GRAVE), "main", index}; }

    const Player ann{*this, "ann"}, bob{*this, "bob"};
};

TEST_F(Bones, KeepEverythingOverARestartUntilTheOwnerPunchesThem) {
    // With a capital letter this is not the mode "keep" of the next test, so bones are left as
    // usual.
    begin({{"bones_mode", "Keep"}});
    ann.look({1, 0, 0});
    die();
    // Looking along x turns the bones to 1.
    EXPECT_EQ(node(GRAVE).param2, 1);
    EXPECT_EQ(meta(GRAVE).get_string("infotext"), "ann's fresh bones");
    // Main stacks stay in their slots, and the craft stack takes the first free one.
    EXPECT_EQ(list_at(GRAVE).at(0), "default:stick 2");
    EXPECT_EQ(list_at(GRAVE).at(31), "default:pick_steel 1 700");
    EXPECT_TRUE(ann.inventory().is_empty("main") && ann.inventory().is_empty("craft"));

    ann.respawn();
    restart();
    // The owner's punch empties the bones, removes the node and hands over the bones as an item as
    // well.
    join("ann").punch(GRAVE);
    EXPECT_EQ(node_at(GRAVE), "air");
    EXPECT_EQ(ann.count("default:apple"), 5);
    EXPECT_EQ(ann.count("default:stick"), 2);
    EXPECT_EQ(ann.count("default:pick_steel"), 1);
    EXPECT_EQ(ann.count("bones:bones"), 1);
}

TEST_F(Bones, AreNotLeftByEveryDeath) {
    begin({{"bones_mode", "keep"}});
    die();
    ann.respawn();
    core().settings.set("bones_mode", "drop");
    core().settings.set("creative_mode", "true");
    // Creative mode overrules "drop", so ann still has her apples.
    die();
    EXPECT_EQ(ann.count("default:apple"), 5);

    core().settings.set("creative_mode", "false");
    // Bob carries nothing, so even with creative mode off his death leaves neither items nor
    // bones.
    bob.object().set_hp(0);
    EXPECT_THAT(dropped_items(), IsEmpty());
    EXPECT_EQ(count(Area::around({}, 6), "bones:bones"), 0);
}

TEST_F(Bones, TakeTheBestPlaceOrAreThrownWithTheItems) {
    enum Outcome { here, beside, thrown };
    struct Case {
        const char *node, *around, *mode;
        bool is_protected;
        Outcome outcome;
    };
    // A liquid gives way even on protected land, while grass does so only where building is
    // allowed. Stone never gives way, so the bones go to free air beside it, and with none there
    // everything is thrown.
    const Case cases[] = {
        {"default:water_source", "air", "bones", true, here},
        {"default:grass_1", "default:stone", "bones", false, here},
        {"default:stone", "air", "bones", false, beside},
        {"default:grass_1", "air", "bones", true, thrown},
        {"default:stone", "default:stone", "bones", false, thrown},
        {"air", "air", "drop", false, thrown},
    };
    begin();
    for (const Case& c : cases) {
        SCOPED_TRACE(concat(c.node, " in ", c.around));
        core().settings.set("bones_mode", c.mode);
        core().is_protected = [&c](Position, std::string_view) { return c.is_protected; };
        // Covers GRAVE as well, so the cell's own node has to be set afterwards.
        fill(Area::around(GRAVE, 1), c.around);
        set(GRAVE, c.node);
        ann.go(GRAVE);
        put(ann, "craft", 4, "default:stick 2");
        die();
        EXPECT_EQ(node_at(GRAVE), c.outcome == here ? "bones:bones" : c.node);
        // The comparison counts as 1 or 0: one bones node here or beside, none when thrown.
        EXPECT_EQ(count(Area::around(GRAVE, 1), "bones:bones"), c.outcome != thrown);
        // Indexing gives 0 for an item that was not dropped, so one line serves all outcomes.
        EXPECT_EQ(dropped_items()["default:stick"], c.outcome == thrown ? 2 : 0);
        EXPECT_EQ(dropped_items()["bones:bones"], c.outcome == thrown);
        // Items left lying would be counted again in the next case.
        core().objects.clear_objects(ClearMode::quick);
        ann.respawn();
    }
}

TEST_F(Bones, ThrowOutTheCraftStacksThatFindNoRoom) {
    begin();
    // The dirt takes all 32 slots that the bones have, so only the stick from the craft grid is
    // left over.
    fill_pockets(ann, 0);
    die();
    EXPECT_THAT(dropped_items(), ElementsAre(Pair("default:stick", 2)));
}

TEST_F(Bones, ServeOnlyTheirOwnerWhileFresh) {
    begin();
    die();
    bob.punch(GRAVE);
    bob.dig(GRAVE);
    bob.move(in_bones(2), bob.slot(0));
    // Even shifting a stack within the bones is refused to a stranger.
    bob.move(in_bones(2), in_bones(3));
    EXPECT_EQ(list_at(GRAVE).at(2), "default:apple 5");

    bob.grant({"protection_bypass"});
    bob.move(in_bones(2), bob.slot(0));
    // The privilege lets bob take but not put back: the apples stay in his hand.
    bob.move(bob.slot(0), in_bones(2));
    EXPECT_EQ(bob.wielded(), "default:apple 5");

    // These are the last two stacks. Once they are out the node vanishes, and unlike the owner's
    // punch this yields no bones item.
    bob.move(in_bones(0), bob.slot(1));
    bob.move(in_bones(31), bob.slot(2));
    EXPECT_EQ(node_at(GRAVE), "air");
    EXPECT_EQ(bob.count("default:pick_steel"), 1);
    EXPECT_EQ(bob.count("bones:bones"), 0);
}

TEST_F(Bones, AreSharedInTimeAndSoonerInProtectedLand) {
    begin({{"share_bones_time", "40"}});
    const Cell other = {8, 1, 0};
    bob.go(other);
    // Without an item bob would leave no bones to watch.
    bob.hold("default:dirt");
    bob.object().set_hp(0);
    // Comes after bob's death, so only ann's bones are laid in protected land.
    protect_everything();
    die();

    // The steps add up to 29, 31 and 41 seconds. Ann's bones are shared between the first two,
    // bob's only between the last two, around the full 40.
    step(29);
    EXPECT_EQ(meta(GRAVE).get_string("owner"), "ann");
    step(2);
    EXPECT_EQ(meta(GRAVE).get_string("owner"), "");
    EXPECT_EQ(meta(GRAVE).get_string("infotext"), "ann's old bones");
    EXPECT_FALSE(core().world.get_timer(GRAVE));
    EXPECT_EQ(meta(other).get_string("owner"), "bob");
    step(10);
    EXPECT_EQ(meta(other).get_string("owner"), "");
}

TEST_F(Bones, AreNeverSharedWithoutASharingTime) {
    begin({{"share_bones_time", "0"}});
    die();
    // Bones that will never be shared are not called fresh, and no timer runs for them.
    EXPECT_EQ(meta(GRAVE).get_string("infotext"), "ann's bones");
    EXPECT_FALSE(core().world.get_timer(GRAVE));
}

TEST_F(Bones, KeepWhatAPunchCannotHandOverAndGiveItUpWhenDug) {
    begin();
    die();
    ann.respawn();
    // Leaves one free slot, which the punch fills with the first stack. The rest stays in the
    // bones.
    fill_pockets(ann, 1);
    ann.punch(GRAVE);
    EXPECT_EQ(ann.wielded(), "default:stick 2");
    EXPECT_EQ(list_at(GRAVE).at(2), "default:apple 5");

    put(ann, "main", 1, "");
    put(ann, "main", 2, "");
    // Two slots are free now: the bones item and the apples take them, and the pick, coming last,
    // falls to the ground.
    ann.dig(GRAVE);
    EXPECT_EQ(ann.count("bones:bones"), 1);
    EXPECT_EQ(ann.count("default:apple"), 5);
    EXPECT_THAT(dropped_items(), ElementsAre(Pair("default:pick_steel", 1)));
}

TEST_F(Bones, OutlastABlastWithEverythingInThem) {
    begin();
    set(GRAVE.below(), "default:stone");
    die();
    tnt::boom(core(), GRAVE + Cell{1, 0, 0}, {.name = "tnt:tnt"});
    // The missing stone proves that the blast reached this far, so the bones did not survive by
    // distance.
    EXPECT_EQ(node_at(GRAVE.below()), "air");
    EXPECT_EQ(meta(GRAVE).get_string("owner"), "ann");
    EXPECT_EQ(list_at(GRAVE).at(2), "default:apple 5");
    EXPECT_EQ(dropped_items()["default:apple"], 0);
}

TEST_F(Bones, PlacedFromTheItemAreNotCollectedByAPunch) {
    begin();
    set(GRAVE.below(), "default:stone");
    // Bones set down by hand come from no death, so a punch must not pick them up.
    bob.place("bones:bones", GRAVE.below());
    bob.punch(GRAVE);
    EXPECT_EQ(node_at(GRAVE), "bones:bones");
}

}  // namespace
}  // namespace tesselund::testing
