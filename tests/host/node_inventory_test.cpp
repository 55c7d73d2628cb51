// A node's inventory answers through its node's allow callbacks, and tells it afterwards.
#include "tests/host/host_test.h"

namespace tesselund::testing {
namespace {

// A shop: its "stock" is an endless source that takes nothing in, and its "till" takes coins.
class NodeInventory : public HostTest {
protected:
    static constexpr Cell SHOP = {2, 0, 0};

    void SetUp() override {
        begin([this](Core& core) {
            // The node has to be registered before set() places it, because placing it runs
            // on_construct, which makes and fills its two lists.
            core.items.register_node(
                "test:shop",
                {.on_construct =
                     [&core](Cell cell) {
                         InventoryRef inventory = core.world.get_meta(cell).inventory();
                         inventory.set_size("stock", 1);
                         inventory.set_size("till", 2);
                         inventory.set_stack("stock", 0, core.items.stack("test:lamp 3"));
                     },
                 .allow_metadata_inventory_move = [](Cell, const InventoryMove&) { return 0; },
                 .allow_metadata_inventory_put =
                     [](Cell, const InventoryTransfer& put) {
                         // The answer is how many items may go in: the whole stack for the till,
                         // none for another list.
                         return put.listname == "till" ? put.stack.count() : 0;
                     },
                 .allow_metadata_inventory_take =
                     [](Cell, const InventoryTransfer& take) {
                         // ENDLESS lets a take go ahead without using up the stack, so the stock
                         // still shows 3 lamps after it has handed out more.
                         return take.listname == "stock" ? ENDLESS : take.stack.count();
                     },
                 .on_metadata_inventory_put =
                     [this, &core](Cell cell, const InventoryTransfer& put) {
                         // The slot is read back here to show that the node is told after the
                         // items have arrived: "now test:nail 5" can only come from the finished
                         // put.
                         told.push_back(concat("put ", put.stack.to_string(), " into ",
                                               put.listname, ", now ",
                                               core.world.get_meta(cell)
                                                   .inventory()
                                                   .get_stack(put.listname, put.index)
                                                   .to_string()));
                     },
                 .on_metadata_inventory_take =
                     [this](Cell, const InventoryTransfer& take) {
                         told.push_back(
                             concat("take ", take.stack.to_string(), " from ", take.listname));
                     }});
        });
        set(SHOP, "test:shop");
    }
    Slot shop(std::string list, int index = 0) {
        return {InventoryLocation::node(SHOP), list, index};
    }

    Texts told;
};

TEST_F(NodeInventory, GivesFromAnEndlessSourceAndTakesOnlyWhatItAllows) {
    const Player ann = join("ann");
    // Two takes of 2 hand out 4 lamps from a stack of 3, which works only because each take leaves
    // the source as it was.
    ann.move(shop("stock"), ann.slot(0), 2);
    ann.move(shop("stock"), ann.slot(0), 2);
    EXPECT_EQ(ann.wielded(), "test:lamp 4");
    EXPECT_THAT(list_at(SHOP, "stock"), ElementsAre("test:lamp 3"));

    // The put callback answers 0 for the stock, so the lamps stay in slot 0 and the nails given
    // next land in slot 1.
    ann.move(ann.slot(0), shop("stock"));
    ann.give("test:nail 5");
    ann.move(ann.slot(1), shop("till", 1));
    // Both slots belong to one node, so the move callback is asked, and its 0 keeps the nails in
    // the till.
    ann.move(shop("till", 1), shop("stock"));
    EXPECT_EQ(ann.wielded(), "test:lamp 4");
    EXPECT_THAT(list_at(SHOP, "till"), ElementsAre("", "test:nail 5"));

    // A swap asks both ways: the stock would give its lamps, but takes no nails.
    ann.hold("test:nail 2");
    ann.move(ann.slot(0), shop("stock"));
    EXPECT_EQ(ann.wielded(), "test:nail 2");
    // The refused moves and the refused swap add nothing to this list.
    EXPECT_THAT(told, ElementsAre("take test:lamp 2 from stock", "take test:lamp 2 from stock",
                                  "put test:nail 5 into till, now test:nail 5"));
}

}  // namespace
}  // namespace tesselund::testing
