/*
 * Checks the trader's shop, a detached inventory with the lists goods, selection and price. A
 * stack moved from goods to selection sets the price, and the purchase button trades gold for it.
 * The tests move stacks as a client would and compare the first slot of each list through
 * counter(). SetUp() replaces the trader's own stock with a known one: 10 apples cost 2 ingots, 10
 * glass cost 4.
 */
#include "tesselund/games5/default/mods/mobs_npc/mobs_npc.h"
#include "tests/games5/default/mods/mobs_ortavo/pack_test.h"

namespace tesselund::testing {
namespace {

class Trader : public PackTest {
protected:
    // Ann stands in a shop with nothing but apples and glass, in the first two slots.
    void SetUp() override {
        play({mobs_ortavo::module(), mobs_npc::module()});
        click(add("mobs_npc:trader"), "");
        id = trader().extra["id"].text().value();
        // Sixteen empty stacks, which clear out whatever the trader stocked by itself.
        shop().set_list("goods", ItemList(16));
        shop().set_stack("goods", 0, core().items.stack("default:apple 10"));
        shop().set_stack("goods", 1, core().items.stack("default:glass 10"));
    }

    mobs::MobEntity& trader() {
        // Looked up at each call, because a restart puts a new entity in the old one's place.
        return *entities("mobs_npc:trader").at(0).entity<mobs::MobEntity>();
    }
    InventoryRef shop() { return core().inventories.detached(id); }
    Slot slot(std::string list, int index = 0) {
        return {InventoryLocation::detached(id), std::move(list), index};
    }
    // The apples' slot, the selection and the price.
    Texts counter() {
        Texts shown;
        for (const char* list : {"goods", "selection", "price"}) {
            shown.push_back(shop().get_stack(list, 0).to_string());
        }
        return shown;
    }
    void press(const std::string& button) {
        // The click opens the form that submit() answers, but it also greets ann. The greeting is
        // dropped before the button is pressed, so the chat then holds the button's answer alone.
        ann.rightclick(trader().object);
        forget_events();
        ann.submit({{button, ""}});
    }

    std::string id;
};

TEST_F(Trader, KeepsItsNameForLifeAndItsStockUntilTheServerStops) {
    const std::string name = trader().extra["game_name"].text().value();
    const std::string greeting = "[NPC] <Trader " + name + "> Hello, ann, have a look at my wares.";
    ann.rightclick(trader().object);
    // One greeting is from the click in SetUp(), the other from the click above.
    EXPECT_THAT(ann.chat(), ElementsAre(greeting, greeting));
    EXPECT_THAT(ann.form()->text, HasSubstr("list[detached:" + id + ";goods;"));
    // Empties the shop, so the more than 6 stacks found after the restart must be new stock under
    // the same id.
    EXPECT_EQ(shop().take_all("goods").size(), 2u);

    restart();
    join("ann");
    step();
    forget_events();
    ann.rightclick(trader().object);
    EXPECT_THAT(ann.chat(), ElementsAre(greeting));
    EXPECT_EQ(trader().object.get_nametag().text, "Trader " + name);
    EXPECT_GT(shop().take_all("goods").size(), 6u);
}

TEST_F(Trader, SellsTheSelectionForItsFullPriceAtTheButtonAlone) {
    ann.move(slot("goods"), slot("selection"));
    ann.give("default:gold_ingot");
    press("purchase");
    EXPECT_THAT(ann.chat(), ElementsAre("Not enough credits!"));
    // Makes 3 ingots with the one she has. Closing the form must not buy, although she could now
    // pay the 2; the purchase then leaves her 1.
    ann.give("default:gold_ingot 2");
    press("quit");
    EXPECT_THAT(counter(), ElementsAre("", "default:apple 10", "default:gold_ingot 2"));

    press("purchase");
    EXPECT_THAT(counter(), ElementsAre("", "", ""));
    EXPECT_EQ(ann.count("default:apple"), 10);
    EXPECT_EQ(ann.count("default:gold_ingot"), 1);
}

TEST_F(Trader, DropsWhatTheBuyerCannotCarry) {
    // All 32 slots hold 9 ingots, so paying 2 frees no slot and the apples cannot fit.
    ann.inventory().set_list("main", ItemList(32, core().items.stack("default:gold_ingot 9")));
    ann.move(slot("goods"), slot("selection"));
    press("purchase");
    EXPECT_THAT(dropped_items(), ElementsAre(Pair("default:apple", 10)));
}

TEST_F(Trader, NeitherLosesNorMakesGoodsAndPricesOnlyAWholeOffer) {
    ann.give("default:gold_ingot 9");
    ann.move(slot("goods"), slot("selection"), 3);
    ann.move(slot("goods"), slot("selection"), 2);
    // The second offer replaces the first instead of adding to it: the 3 apples go back to the 7,
    // and 2 leave again, which makes 8 and 2. A part of a stack gets no price, and without one the
    // purchase is refused even though she has 9 ingots.
    EXPECT_THAT(counter(), ElementsAre("default:apple 8", "default:apple 2", ""));
    press("purchase");
    EXPECT_THAT(ann.chat(), ElementsAre("Not enough credits!"));

    ann.move(slot("selection"), slot("goods"));
    ann.move(slot("goods"), slot("selection"));
    // Taking one apple back breaks up the whole offer, so its price must vanish too.
    ann.move(slot("selection"), slot("goods"), 1);
    EXPECT_THAT(counter(), ElementsAre("default:apple", "default:apple 9", ""));
}

TEST_F(Trader, PricesWhatASwapLeavesInTheSelection) {
    ann.move(slot("goods"), slot("selection"));
    ann.move(slot("goods", 1), slot("selection"));
    // The glass changes places with the apples, which now lie in the second goods slot. The price
    // has to follow what ended up in the selection, 4 for glass, and go back to 2 after the
    // reverse swap.
    EXPECT_THAT(counter(), ElementsAre("", "default:glass 10", "default:gold_ingot 4"));
    ann.move(slot("selection"), slot("goods", 1));
    EXPECT_THAT(counter(), ElementsAre("", "default:apple 10", "default:gold_ingot 2"));
}

TEST_F(Trader, LetsNothingInOrOutButByPurchase) {
    // Puts something in each of the three lists, so none of the moves out of them below is refused
    // merely for want of a stack.
    ann.move(slot("goods", 1), slot("selection"));
    const Texts before = counter();
    ann.hold("default:dirt");
    for (const char* list : {"goods", "selection", "price"}) {
        ann.move(slot(list), ann.slot(1));
        // Slot 1 is empty, but slot 0 holds the dirt, so this move would be a swap that takes
        // goods out and puts dirt in.
        ann.move(slot(list), ann.slot(0));
        ann.move(ann.slot(0), slot(list));
    }
    ann.move(ann.slot(0), slot("goods", 5));
    ann.move(slot("goods"), slot("goods", 5));
    ann.move(slot("goods"), slot("price"));
    ann.move(slot("price"), slot("selection"));
    EXPECT_EQ(counter(), before);
    EXPECT_EQ(ann.wielded(), "default:dirt");
}

}  // namespace
}  // namespace tesselund::testing
