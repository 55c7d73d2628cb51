// Finds every inventory, keeps the detached ones, and moves items as a player does.
#pragma once

#include <map>
#include <optional>

#include "tesselund/host/players/inventory_slot.h"
#include "tesselund/host/players/player_list.h"

namespace tesselund::host {

class InventoryStore : public Inventories {
public:
    InventoryStore(Core& core, PlayerList& players) : core_(core), players_(players) {}

    InventoryRef create_detached(std::string_view name,
                                 DetachedInventoryCallbacks callbacks) override;
    const Inventory* find(const InventoryLocation& location) const override;
    Inventory* edit(const InventoryLocation& location) override;

    // Moves as many as the allow callbacks and the room there let go, or swaps two stacks that
    // don't go together. Without a count it is the whole stack, or one use of the recipe.
    void move(ObjectRef player, const InventorySlot& from, const InventorySlot& to,
              std::optional<int> count);
    // Shows in each player's list "craft_result" what their grid makes.
    void update_craft_results();

private:
    struct Detached {
        Inventory inventory;
        DetachedInventoryCallbacks callbacks;
    };
    class Keeper;

    ItemStack stack_in(const InventorySlot& slot);
    void put(const InventorySlot& slot, ItemStack stack);
    void transfer(ObjectRef player, const InventorySlot& from, const InventorySlot& to, int count);
    void swap(ObjectRef player, const InventorySlot& a, const InventorySlot& b);
    int ask(ObjectRef player, const InventorySlot& from, const InventorySlot& to,
            const ItemStack& stack, bool& is_endless);
    void notify(ObjectRef player, const InventorySlot& from, const InventorySlot& to,
                const ItemStack& stack);
    int craft_once(ObjectRef player, const InventorySlot& to);

    Core& core_;
    PlayerList& players_;
    std::map<std::string, Detached, std::less<>> detached_;
};

}  // namespace tesselund::host
