/*
 * Runs a furnace at SPOT through cooking, burning, waiting and refusing. Ann fills it through
 * put(), and time passes either with step(), as in play, or with fire_timer(), which hands the
 * node one elapsed time directly. The results are read from its lists "src", "fuel" and "dst". The
 * fixture adds a fuel that leaves an empty can behind, and turns the furnace to param2 2 so that a
 * lost direction would show.
 */
#include "tests/games5/default/mods/default/base_game.h"

namespace tesselund::testing {
namespace {

class Furnace : public BaseGame {
protected:
    void SetUp() override {
        begin_with([](Core& core) {
            core.items.register_craftitem("test:oil_can", {});
            core.items.register_craftitem("test:can", {});
            core.crafts.register_craft({.type = CraftType::fuel,
                                        .recipe = {{"test:oil_can"}},
                                        .burntime = 3,
                                        .replacements = {{"test:oil_can", "test:can"}}});
        });
        ann = join("ann");
        set(SPOT, "default:furnace", 2);
    }

    void put(std::string_view stack, std::string list, int index = 0) {
        // Holding a stack replaces what was in the hand, so an item that the furnace refused does
        // not mix with the next one.
        ann->hold(stack);
        ann->move(ann->slot(0), slot_at(SPOT, std::move(list), index));
    }
    std::string first_of(std::string_view list) { return list_at(SPOT, list).at(0); }

    std::optional<Player> ann;
};

TEST_F(Furnace, BurnsWhileItCooksGoesOnAfterARestartAndThenGoesCold) {
    put("default:wood 5", "fuel");
    step(2);
    EXPECT_EQ(first_of("fuel"), "default:wood 5") << "there is nothing to cook";

    put("default:iron_lump 2", "src");
    // These 4.5 seconds finish one lump and leave the second half done. After the restart it needs
    // less than the 5 seconds given, so progress and heat must have been saved.
    step(4.5);
    EXPECT_EQ(first_of("dst"), "default:steel_ingot");
    EXPECT_EQ(node_at(SPOT), "default:furnace_active");

    restart();
    join("ann");
    step(5);
    EXPECT_EQ(first_of("dst"), "default:steel_ingot 2");
    // One piece of wood was enough for both lumps, and no second piece was lit once the work was
    // done.
    EXPECT_EQ(first_of("fuel"), "default:wood 4");
    EXPECT_EQ(node_at(SPOT), "default:furnace");
    // The node changed to the active furnace and back, and kept its direction both times.
    EXPECT_EQ(node(SPOT).param2, 2);
    EXPECT_EQ(core().world.get_timer(SPOT), std::nullopt);
}

TEST_F(Furnace, MakesUpForTimeAwayAsFarAsItsFuelReaches) {
    put("default:cobble 99", "src");
    put("default:leaves 10", "fuel");
    // Ten leaves burn for a second each and a cobble takes three. Nine seconds make 3 stones, and
    // the tenth second is lost, however long the absence was.
    fire_timer(SPOT, 1e6);
    EXPECT_EQ(first_of("dst"), "default:stone 3");
    EXPECT_EQ(first_of("src"), "default:cobble 96");
    EXPECT_EQ(first_of("fuel"), "");
}

TEST_F(Furnace, HeatSpentOnOneItemDoesNotCookAnother) {
    put("default:cobble", "src");
    put("default:coal_lump", "fuel");
    fire_timer(SPOT, 2);
    ann->move(slot_at(SPOT, "src"), ann->slot(1));
    put("default:gold_lump", "src");
    // The gold needs 3 seconds. Had the 2 seconds spent on the cobble counted, it would be
    // finished here after 2 + 2; instead it is ready one second later.
    fire_timer(SPOT, 2);
    EXPECT_EQ(first_of("dst"), "");
    fire_timer(SPOT, 1);
    EXPECT_EQ(first_of("dst"), "default:gold_ingot");
}

TEST_F(Furnace, WaitsForRoomWithoutLightingFuel) {
    // All four output slots hold glass, so a stone fits nowhere.
    meta(SPOT).inventory().set_list("dst", ItemList(4, core().items.stack("default:glass")));
    put("default:cobble", "src");
    put("default:coal_lump", "fuel");
    step(5);
    EXPECT_EQ(first_of("fuel"), "default:coal_lump");

    // Taking the glass out must set the furnace going again, as nothing else touches it before the
    // next step.
    ann->move(slot_at(SPOT, "dst"), ann->slot(1));
    step(4);
    EXPECT_EQ(first_of("dst"), "default:stone");
}

TEST_F(Furnace, GivesEveryContainerBack) {
    ItemList output(4, core().items.stack("default:stone"));
    meta(SPOT).inventory().set_list("dst", output);
    put("default:cobble 2", "src");
    put("test:oil_can 2", "fuel");
    // Two cobbles need 6 seconds, which is both cans at 3 each. When the first can is lit, the
    // second still fills the fuel slot, so the empty one falls to the ground; the last empty can
    // stays in the slot. The stones join the first output stack: 1 + 2 = 3.
    fire_timer(SPOT, 60);
    EXPECT_EQ(first_of("fuel"), "test:can");
    EXPECT_THAT(dropped_items(), ElementsAre(Pair("test:can", 1)));
    EXPECT_THAT(blast(SPOT), ElementsAre("test:can", "default:stone 3", "default:stone",
                                         "default:stone", "default:stone", "default:furnace"));
}

TEST_F(Furnace, RefusesWrongSlotsProtectedLandAndADigWhileItHoldsAnything) {
    // Cobble does not burn, and nothing may be put into the output, so just the third put
    // succeeds.
    put("default:cobble", "fuel");
    put("default:cobble", "dst");
    put("default:cobble", "src");
    // A move inside the furnace must obey the same rule as a put from outside.
    ann->move(slot_at(SPOT, "src"), slot_at(SPOT, "fuel"));
    ann->hold("default:pick_steel");
    ann->dig(SPOT);

    protect({SPOT, SPOT});
    put("default:coal_lump", "fuel");
    ann->move(slot_at(SPOT, "src"), ann->slot(1));
    EXPECT_THAT(violations, SizeIs(2));
    // The single cobble shows that neither the refused puts nor the refused take changed the
    // lists.
    EXPECT_THAT(blast(SPOT), ElementsAre("default:cobble", "default:furnace"));
}

}  // namespace
}  // namespace tesselund::testing
