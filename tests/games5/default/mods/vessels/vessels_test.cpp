/*
 * Plays through the use of a vessels shelf with a simulated player, from filling and emptying to
 * digging and blasting it, then checks how vessels turn back into material. The fixture starts the
 * default and vessels modules before each test, and the shelf stands at one fixed cell. Results
 * are read from inventories, the action log and the node left behind.
 */
#include "tesselund/games5/default/mods/vessels/vessels.h"

#include "tesselund/games5/default/mods/default/default.h"
#include "tests/support/game_test.h"

namespace tesselund::testing {
namespace {

constexpr Cell SHELF = {5, 5, 5};
constexpr const char *BOTTLE = "vessels:glass_bottle", *GLASS = "vessels:drinking_glass";

class Vessels : public GameTest {
protected:
    void SetUp() override { start({default_::module(), vessels::module()}); }
    // Slots count from 0, so the last one of the form's 8 by 2 list is 15.
    static Slot shelf(int index) { return {InventoryLocation::node(SHELF), "vessels", index}; }
};

TEST_F(Vessels, ShelfTakesOnlyVesselsAndIsDugOnlyEmpty) {
    const Player ann = join("ann");
    set(SHELF, "vessels:shelf");
    EXPECT_THAT(meta(SHELF).get_string("formspec"), StartsWith("size[8,7;]"));
    EXPECT_THAT(meta(SHELF).get_string("formspec"),
                HasSubstr("list[context;vessels;0,0.3;8,2;]list[current_player;main;0,2.85;8,1;]"
                          "list[current_player;main;0,4.08;8,3;8]listring[context;vessels]"));
    forget_events();
    ann.hold("default:glass");
    ann.move(ann.slot(0), shelf(0));
    // The refused glass block stays in the hand and, as the exact log below shows, leaves no line
    // there.
    EXPECT_EQ(ann.wielded(), "default:glass");
    ann.hold("vessels:glass_bottle 7");
    ann.move(ann.slot(0), shelf(0));
    ann.move(shelf(0), shelf(15));
    // Slot 15 still holds the bottles, so this dig must fail, or the next move would have no shelf
    // to take from.
    ann.dig(SHELF);
    ann.move(shelf(15), ann.slot(1));
    EXPECT_EQ(ann.count(BOTTLE), 7);
    EXPECT_THAT(log(LogLevel::action),
                ElementsAre("ann moves stuff to vessels shelf at (5,5,5)",
                            "ann moves stuff in vessels shelf at (5,5,5)",
                            "ann takes stuff from vessels shelf at (5,5,5)"));
    ann.dig(SHELF);
    EXPECT_EQ(ann.count("vessels:shelf"), 1);
}

TEST_F(Vessels, BlastedShelfYieldsItsContentsAndItself) {
    set(SHELF, "vessels:shelf");
    const ItemStack glasses = core().items.stack(GLASS, 3);
    meta(SHELF).inventory().set_stack("vessels", 9, glasses);
    // The call removes the node itself and returns the drops, contents first and the shelf last.
    EXPECT_THAT(node(SHELF).definition().on_blast(SHELF, 1),
                ElementsAre(glasses, core().items.stack("vessels:shelf")));
    EXPECT_EQ(node_at(SHELF), "air");
}

TEST_F(Vessels, AreRecycled) {
    const Player ann = join("ann");
    EXPECT_EQ(ann.preview_craft({{BOTTLE, "", BOTTLE}}), "vessels:glass_fragments");
    EXPECT_EQ(ann.preview_craft({{GLASS}, {GLASS}}), "vessels:glass_fragments");
    // The two kinds do not mix; an empty string stands for no matching recipe.
    EXPECT_EQ(ann.preview_craft({{BOTTLE, GLASS}}), "");
    const auto cooked = [&](std::string_view item) {
        return core()
            .crafting.get_craft_result(CraftMethod::cooking, {core().items.stack(item)})
            .value()
            .item.to_string();
    };
    EXPECT_EQ(cooked("vessels:glass_fragments"), "default:glass");
    EXPECT_EQ(cooked("vessels:steel_bottle"), "default:steel_ingot");
}

}  // namespace
}  // namespace tesselund::testing
