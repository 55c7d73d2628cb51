/*
 * Moves items between the slots of players', nodes' and detached inventories, and crafts. An
 * action reads the slots, asks the callbacks how much they allow, reads the slots again in case a
 * callback changed them, writes, and then tells the callbacks. move() chooses between a transfer,
 * a swap and crafting. The craft result slot only shows what the grid would make:
 * update_craft_results() refreshes it, and crafting works from the grid itself.
 */
#include "tesselund/host/players/inventory_store.h"

#include "tesselund/host/callback.h"

namespace tesselund::host {

// Whoever has a say over an inventory: its node's definition, or its detached callbacks. They are
// copied, because a callback may replace the inventory that it belongs to.
class InventoryStore::Keeper {
public:
    Keeper(InventoryStore& store, const InventoryLocation& location)
        : core_(store.core_), inventory_(store, location) {
        if (location.type == InventoryLocation::Type::detached)
            callbacks_ = store.detached_.at(location.name).callbacks;
        // A player's inventory gets no callbacks, so ask() lets everything through there.
        if (location.type != InventoryLocation::Type::node) return;
        const NodeRecord node = core_.world.get_node(location.cell);
        const NodeDefinition& definition = node.definition();
        origin_ = definition.mod_origin;
        // The module that would guard an unknown node is turned off.
        is_sealed_ = !node.is_registered();
        // Node callbacks take a cell where detached ones take an inventory, so each is wrapped to
        // fit the detached form. The wrapper copies the cell but refers to the definition's
        // callback, so the definition has to outlive the Keeper. A missing callback stays missing,
        // which ask() takes as consent.
        const auto adopt = [cell = location.cell](auto& own, const auto& callback) {
            if (callback)
                own = [cell, &callback](const InventoryRef&, const auto& action) {
                    return callback(cell, action);
                };
        };
        adopt(callbacks_.allow_move, definition.allow_metadata_inventory_move);
        adopt(callbacks_.allow_put, definition.allow_metadata_inventory_put);
        adopt(callbacks_.allow_take, definition.allow_metadata_inventory_take);
        adopt(callbacks_.on_move, definition.on_metadata_inventory_move);
        adopt(callbacks_.on_put, definition.on_metadata_inventory_put);
        adopt(callbacks_.on_take, definition.on_metadata_inventory_take);
    }

    // A callback that fails allows nothing.
    int ask(auto question, const auto& action, int wanted) const {
        if (is_sealed_) return 0;
        if (!(callbacks_.*question)) return wanted;
        int allowed = 0;
        run_callback(core_, origin_, "an inventory's allow callback",
                     [&] { allowed = (callbacks_.*question)(inventory_, action); });
        // Caps the answer from above only, so a negative one reaches the caller as it is.
        return std::min(allowed, wanted);
    }

    void tell(auto news, const auto& action) const {
        if (callbacks_.*news)
            run_callback(core_, origin_, "an inventory's callback",
                         [&] { (callbacks_.*news)(inventory_, action); });
    }

private:
    Core& core_;
    InventoryRef inventory_;
    DetachedInventoryCallbacks callbacks_;
    std::string_view origin_ = "??";
    bool is_sealed_ = false;
};

namespace {

using Callbacks = DetachedInventoryCallbacks;

bool is_craft_result(const InventorySlot& slot) {
    return slot.where.type == InventoryLocation::Type::player && slot.list == "craft_result";
}

InventoryMove move_of(ObjectRef player, const InventorySlot& from, const InventorySlot& to,
                      const ItemStack& stack) {
    return {from.list, from.index, to.list, to.index, stack.count(), player};
}

InventoryTransfer transfer_at(ObjectRef player, const InventorySlot& slot, const ItemStack& stack) {
    return {slot.list, slot.index, stack, player};
}

// Tries the addition on a copy of the slot. With 95 items in a slot for 99, adding 10 leaves 6
// over, so there is room for 4.
int room_for(ItemStack slot, const ItemStack& stack) {
    return stack.count() - slot.add_item(stack).count();
}

}  // namespace

InventoryRef InventoryStore::create_detached(std::string_view name,
                                             DetachedInventoryCallbacks callbacks) {
    // A name that is already in use gets a new, empty inventory, and the old contents and
    // callbacks are gone.
    detached_[std::string(name)] = {.callbacks = std::move(callbacks)};
    return detached(name);
}

const Inventory* InventoryStore::find(const InventoryLocation& location) const {
    if (location.type == InventoryLocation::Type::player) {
        const Session* session = players_.find(location.name);
        return session ? &session->inventory : nullptr;
    }
    if (location.type == InventoryLocation::Type::node) {
        const Metadata* metadata = core_.world.find_metadata(location.cell);
        return metadata ? &metadata->inventory : nullptr;
    }
    const auto found = detached_.find(location.name);
    return found == detached_.end() ? nullptr : &found->second.inventory;
}

Inventory* InventoryStore::edit(const InventoryLocation& location) {
    // The wielded item may be the light in a player's hand.
    if (location.type == InventoryLocation::Type::player) players_.lamps_may_have_changed();
    if (location.type != InventoryLocation::Type::node)
        return const_cast<Inventory*>(find(location));
    Metadata* metadata = core_.world.edit_metadata(location.cell);
    return metadata ? &metadata->inventory : nullptr;
}

ItemStack InventoryStore::stack_in(const InventorySlot& slot) {
    return InventoryRef(*this, slot.where).get_stack(slot.list, slot.index);
}

void InventoryStore::put(const InventorySlot& slot, ItemStack stack) {
    InventoryRef(*this, slot.where).set_stack(slot.list, slot.index, std::move(stack));
}

void InventoryStore::move(ObjectRef player, const InventorySlot& from, const InventorySlot& to,
                          std::optional<int> count) {
    if (from == to || is_craft_result(to)) return;
    if (is_craft_result(from)) {
        // The count is in items, but a recipe is used as a whole. If 6 are wanted and a use makes
        // 4, `made` goes from 0 to 4 to 8, and the loop ends after two uses. A use that fails
        // gives 0 and ends it too.
        for (int made = 0, more = 1; made < count.value_or(1) && more > 0; made += more)
            more = craft_once(player, to);
        return;
    }
    const ItemStack source = stack_in(from), target = stack_in(to);
    const int wanted = std::min(count.value_or(source.count()), source.count());
    if (wanted <= 0) return;
    if (target.is_empty() || target.stacks_with(source)) {
        transfer(player, from, to, wanted);
    } else if (wanted == source.count()) {
        // Different items trade places only as whole stacks, since the rest of a split stack would
        // have no slot.
        swap(player, from, to);
    }
}

// How many items of the stack may go from one slot to the other.
int InventoryStore::ask(ObjectRef player, const InventorySlot& from, const InventorySlot& to,
                        const ItemStack& stack, bool& is_endless) {
    if (from.where == to.where)
        return Keeper(*this, from.where)
            .ask(&Callbacks::allow_move, move_of(player, from, to, stack), stack.count());
    // The receiver is asked first, and the giver only about what was accepted. Of 10 items, a put
    // limit of 6 and a take limit of 4 let 4 go. If the giver answers ENDLESS, 6 go and the caller
    // leaves the source as it was.
    const int may_put =
        Keeper(*this, to.where)
            .ask(&Callbacks::allow_put, transfer_at(player, to, stack), stack.count());
    if (may_put <= 0) return 0;
    const int may_take = Keeper(*this, from.where)
                             .ask(&Callbacks::allow_take,
                                  transfer_at(player, from, stack.with_count(may_put)), may_put);
    is_endless = may_take == ENDLESS;
    return is_endless ? may_put : may_take;
}

void InventoryStore::notify(ObjectRef player, const InventorySlot& from, const InventorySlot& to,
                            const ItemStack& stack) {
    // Both are looked up before either is told, because the first callback may remove or replace
    // the other inventory.
    const Keeper giver(*this, from.where), taker(*this, to.where);
    if (from.where == to.where)
        return giver.tell(&Callbacks::on_move, move_of(player, from, to, stack));
    taker.tell(&Callbacks::on_put, transfer_at(player, to, stack));
    giver.tell(&Callbacks::on_take, transfer_at(player, from, stack));
}

void InventoryStore::transfer(ObjectRef player, const InventorySlot& from, const InventorySlot& to,
                              int count) {
    ItemStack source = stack_in(from), target = stack_in(to);
    // The callbacks are asked only about what fits. From 10 items towards a slot with 95 of at
    // most 99, they are asked about 4, and if they allow 3, the slots end at 7 and 98.
    ItemStack moved = source.with_count(room_for(target, source.with_count(count)));
    if (moved.is_empty()) return;
    bool is_endless = false;
    moved.set_count(ask(player, from, to, moved, is_endless));
    // The callbacks may have changed either slot, or removed its node.
    if (moved.is_empty() || stack_in(from) != source || stack_in(to) != target) return;
    // The target is written first, so that the source still has its items if this fails.
    if (!InventoryRef(*this, to.where)
             .set_stack(to.list, to.index, moved.with_count(target.count() + moved.count())))
        return;
    if (!is_endless) put(from, source.with_count(source.count() - moved.count()));
    notify(player, from, to, moved);
}

void InventoryStore::swap(ObjectRef player, const InventorySlot& a, const InventorySlot& b) {
    const ItemStack first = stack_in(a), second = stack_in(b);
    bool is_endless = false;
    // Both stacks have to be allowed in full, because a remainder would block the slot that the
    // other stack needs. An endless source would keep its items there as well, so it is refused.
    if (ask(player, a, b, first, is_endless) != first.count() || is_endless) return;
    if (ask(player, b, a, second, is_endless) != second.count() || is_endless) return;
    if (stack_in(a) != first || stack_in(b) != second) return;
    put(a, second);
    put(b, first);
    notify(player, a, b, first);
    notify(player, b, a, second);
}

// Gives the number of items made: all of one use of the recipe, or none.
int InventoryStore::craft_once(ObjectRef player, const InventorySlot& to) {
    const InventoryRef own = player.get_inventory();
    const ItemList grid = own.get_list("craft");
    // Matched anew from the grid, as the result slot may be out of date until
    // update_craft_results() runs.
    const std::optional<CraftResult> result =
        core_.crafting.get_craft_result(CraftMethod::normal, grid, CRAFT_WIDTH);
    if (!result) return 0;
    const ItemStack& made = result->item;
    const ItemStack target = stack_in(to);
    const Keeper taker(*this, to.where);
    // One use may make more than a stack holds. With 120 made and 99 to a stack, room for 99 is
    // enough, and the other 21 go through give_or_drop().
    if (room_for(target, made) < std::min(made.count(), made.stack_max()) ||
        taker.ask(&Callbacks::allow_put, transfer_at(player, to, made), made.count()) <
            made.count()) {
        return 0;
    }
    // The allow callback may have changed the grid or the target, and the result no longer holds
    // for another grid.
    if (own.get_list("craft") != grid || stack_in(to) != target) return 0;

    own.set_list("craft", result->decremented_input);
    // Read again, because the target may be a slot of the grid that has just been used up.
    ItemStack filled = stack_in(to);
    ItemStack rest = filled.add_item(made);
    // The ingredients are already gone, so if the slot cannot be written, the whole output is
    // given or dropped instead.
    if (!InventoryRef(*this, to.where).set_stack(to.list, to.index, filled)) rest = made;
    give_or_drop(core_, player, rest, player.get_pos());
    for (const ItemStack& left : result->replacements)
        give_or_drop(core_, player, left, player.get_pos());
    core_.log.action(player.get_player_name(), " crafts ", made.to_string());
    core_.statistics.add("craft", player.get_player_name());
    taker.tell(&Callbacks::on_put, transfer_at(player, to, made));
    return made.count();
}

void InventoryStore::update_craft_results() {
    for (const ObjectRef& player : players_.get_connected_players()) {
        Session& session = *players_.find(player.get_player_name());
        const ItemList& grid = session.inventory["craft"];
        // Matching goes through the registered recipes, so it is done only when the grid differs
        // from the one matched last.
        if (grid == session.matched_grid) continue;
        session.matched_grid = grid;
        const auto result = core_.crafting.get_craft_result(CraftMethod::normal, grid, CRAFT_WIDTH);
        session.inventory["craft_result"] = {result ? result->item : ItemStack()};
    }
}

}  // namespace tesselund::host
