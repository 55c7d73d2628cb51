/*
 * Runs the traders' shops as detached inventories with three lists: the goods on the shelf, one
 * selected stack, and its price. Customers can only move stacks between shelf and selection; each
 * such move sets the price anew from the catalogue, and the purchase button then trades that price
 * for the selection. A shop has to be set up before it is shown, and showing it records which shop
 * the player has open. The button's handler relies on that record, because every shop uses the
 * same form name.
 */
#include "tesselund/games5/default/mods/mobs_npc/shop.h"

#include <algorithm>

#include "tesselund/games5/default/mods/default/default.h"

namespace tesselund::mobs_npc {
namespace {

// Used both to show the form and to recognise its answers, so the two stay in step.
constexpr std::string_view FORM_NAME = "mobs_npc:trader";
// The names of the inventory lists, which the form refers to as well.
constexpr std::string_view GOODS = "goods", SELECTION = "selection", PRICE = "price";
constexpr int GOODS_SLOTS = 16;
constexpr double HOTBAR_Y = 4.85;

// Empty for what is not for sale. Of several offers the last one counts.
ItemStack price_of(Items& items, const std::vector<Offer>& catalogue, const ItemStack& goods) {
    ItemStack price;
    // Goods match only as a whole stack with its count. If 10 apples are offered for 2 coins, a
    // selection of 6 apples matches no offer and the price stays empty.
    for (const Offer& offer : catalogue) {
        if (items.stack(offer.goods) == goods) price = items.stack(offer.price);
    }
    return price;
}

// The number returned is how many items may move. Everything but shelf to selection and back gives
// 0, so the price slot is for display only, and goods cannot be shuffled about on the shelf.
int allow_move(const InventoryRef&, const InventoryMove& move) {
    const bool selects = move.from_list == GOODS && move.to_list == SELECTION;
    const bool puts_back = move.from_list == SELECTION && move.to_list == GOODS;
    return selects || puts_back ? move.count : 0;
}

// Serves for both putting in and taking out: goods leave the shop only through a purchase, and
// nothing of a player's gets in.
int refuse(const InventoryRef&, const InventoryTransfer&) {
    return 0;
}

// The selection is what was moved last, so what it held before joins the rest of those goods.
void put_back_surplus(const InventoryRef& shop, const InventoryMove& move) {
    // Runs after the move, so the selection already holds both parts. If 4 apples lie there and 6
    // more arrive, it holds 10, the surplus is 4, and 6 stay selected.
    ItemStack selection = shop.get_stack(SELECTION, 0);
    const int surplus = selection.count() - move.count;
    if (surplus <= 0) return;

    ItemStack shelf = shop.get_stack(GOODS, move.from_index);
    const ItemStack no_room = shelf.add_item(selection.with_count(surplus));
    // What the shelf slot cannot take stays in the selection, so no item is lost.
    selection.set_count(move.count + no_room.count());
    shop.set_stack(GOODS, move.from_index, std::move(shelf));
    shop.set_stack(SELECTION, 0, std::move(selection));
}

void stock(Core& core, const InventoryRef& shop, const std::vector<Offer>& catalogue) {
    // Each offer has the slot of its own index, so offers past the sixteenth are never stocked.
    const int offers = std::min(int(catalogue.size()), GOODS_SLOTS);
    for (int slot = 0; slot < offers; ++slot) {
        const Offer& offer = catalogue[slot];
        // The comparison is strict: with a threshold of 40 the draws from 41 to 100 stock the
        // slot. An offer that fails leaves its slot empty, and no later offer moves up.
        if (core.random.between(0, 100) > offer.threshold) {
            shop.set_stack(GOODS, slot, core.items.stack(offer.goods));
        }
    }
}

Form shop_form(std::string_view id) {
    // The prefix tells the form that the list belongs to a detached inventory and not to a player.
    const std::string shop = concat("detached:", id);
    Form form = default_::themed_form({8, 9});
    form.list(shop, GOODS, {0, 0}, {8, 2})
        .label({2, 2.3}, "Selection")
        .list(shop, SELECTION, {2, 2.8}, {1, 1})
        .label({5, 2.3}, "Price")
        .list(shop, PRICE, {5, 2.8}, {1, 1})
        .button({4.5, 3.8}, {2, 1}, "purchase", "Purchase")
        .add(default_::get_hotbar_bg(0, HOTBAR_Y))
        .add(default_::player_main_list(HOTBAR_Y));
    return form;
}

void purchase(Core& core, const InventoryRef& shop, ObjectRef customer) {
    // Both stacks are copied before the slots are cleared, and the copies are what is paid and
    // handed over below.
    const ItemStack goods = shop.get_stack(SELECTION, 0), price = shop.get_stack(PRICE, 0);
    const InventoryRef purse = customer.get_inventory();
    // An empty price means that the selection is empty or is not for sale in that count. It gets
    // the same message as a lack of money, and nothing has been changed yet.
    if (price.is_empty() || !purse.contains_item("main", price)) {
        core.players.chat_send_player(customer.get_player_name(), "Not enough credits!");
        return;
    }
    // The selection is shared by all customers, so it is emptied as part of the sale and the next
    // press of the button finds no price.
    shop.set_stack(SELECTION, 0, {});
    shop.set_stack(PRICE, 0, {});
    purse.remove_item("main", price);
    // Goods for which the customer has no room are dropped at their feet, so a full inventory does
    // not stop a sale that is already paid.
    give_or_drop(core, customer, goods, customer.get_pos());
}

}  // namespace

void set_up_shop(Core& core, const std::string& id, const std::vector<Offer>& catalogue) {
    // A shop is stocked once, when it is made. Later calls leave its shelf as the customers have
    // left it, and ignore the catalogue.
    if (core.inventories.detached(id).exists()) return;

    // The callback outlives this call, so it holds its own copy of the catalogue.
    const auto on_move = [&core, catalogue](const InventoryRef& shop, const InventoryMove& move) {
        if (move.to_list == SELECTION) put_back_surplus(shop, move);
        // Also after putting back, which swaps other goods in when it lands on a filled slot.
        shop.set_stack(PRICE, 0, price_of(core.items, catalogue, shop.get_stack(SELECTION, 0)));
    };
    const InventoryRef shop = core.inventories.create_detached(
        id,
        {.allow_move = allow_move, .allow_put = refuse, .allow_take = refuse, .on_move = on_move});
    // The lists need their sizes before stocking can fill a slot.
    shop.set_size(GOODS, GOODS_SLOTS);
    shop.set_size(SELECTION, 1);
    shop.set_size(PRICE, 1);
    stock(core, shop, catalogue);
}

void show_shop(Traders& traders, const std::string& id, const std::string& customer) {
    // Replaces the player's earlier shop, so the button always acts on the one shown last.
    traders.open_shops[customer] = id;
    traders.pack.core.players.show_formspec(customer, FORM_NAME, shop_form(id).text());
}

// To be called once, with a table that lives as long as the hooks, since the handler keeps a
// reference to it.
void register_shop_form(Traders& traders) {
    Core& core = traders.pack.core;
    core.hooks.on_player_receive_fields.add(
        [&core, &traders](ObjectRef player, std::string_view formname, const Fields& fields) {
            // The handler sees the answers to other forms too, and returns false on every path,
            // even after a purchase.
            if (formname != FORM_NAME || !fields.contains("purchase")) return false;
            const auto open = traders.open_shops.find(player.get_player_name());
            if (open != traders.open_shops.end()) {
                purchase(core, core.inventories.detached(open->second), player);
            }
            return false;
        });
}

}  // namespace tesselund::mobs_npc
