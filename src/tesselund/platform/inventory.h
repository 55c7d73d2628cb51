// Inventories, and the handle through which the game reaches one. Slots count from 0.
#pragma once

#include <functional>
#include <map>
#include <string>
#include <string_view>

#include "tesselund/platform/item_stack.h"
#include "tesselund/platform/object.h"
#include "tesselund/platform/position.h"

namespace tesselund {

// Lists by name.
using Inventory = std::map<std::string, ItemList, std::less<>>;

// Fills stacks of the same kind first and then empty slots, and gives what did not fit.
[[nodiscard]] ItemStack add_to_list(ItemList& list, ItemStack stack);

struct InventoryLocation {
    enum class Type { player, node, detached };
    Type type = Type::player;
    std::string name;  // Of the player, or of the detached inventory.
    Cell cell;

    static InventoryLocation player(std::string_view name) {
        return {Type::player, std::string(name)};
    }
    static InventoryLocation node(Cell cell) { return {Type::node, "", cell}; }
    static InventoryLocation detached(std::string_view name) {
        return {Type::detached, std::string(name)};
    }
    bool operator==(const InventoryLocation&) const = default;
};

class Inventories;

// Finds its inventory anew at every call, so it may outlive the node or the player's stay. What is
// gone, and a list or slot that does not exist, reads as empty and takes nothing.
class InventoryRef {
public:
    InventoryRef() = default;
    InventoryRef(Inventories& host, InventoryLocation location);

    bool exists() const;
    const InventoryLocation& location() const { return location_; }

    int get_size(std::string_view list) const;
    // Makes the list where there is none.
    void set_size(std::string_view list, int size) const;
    ItemStack get_stack(std::string_view list, int index) const;
    bool set_stack(std::string_view list, int index, ItemStack stack) const;
    ItemList get_list(std::string_view list) const;
    // The list takes the size of `stacks`.
    void set_list(std::string_view list, ItemList stacks) const;
    // Empties every slot, and gives the stacks that were there, in order and without the gaps.
    ItemList take_all(std::string_view list) const;

    bool is_empty(std::string_view list) const;
    bool room_for_item(std::string_view list, const ItemStack& stack) const;
    // Gives what did not fit.
    [[nodiscard]] ItemStack add_item(std::string_view list, ItemStack stack) const;
    // Whether the list holds that many items of that name, whatever their wear and metadata.
    bool contains_item(std::string_view list, const ItemStack& stack) const;
    // Takes up to that many items of that name, from the last slot backwards, and gives them.
    ItemStack remove_item(std::string_view list, const ItemStack& stack) const;

private:
    const ItemList* find(std::string_view list) const;
    ItemList* edit(std::string_view list) const;

    Inventories* host_ = nullptr;
    InventoryLocation location_;
};

// A player moves items from one slot of an inventory to another of the same.
struct InventoryMove {
    std::string from_list;
    int from_index = 0;
    std::string to_list;
    int to_index = 0;
    int count = 0;
    ObjectRef player;
};

// A player puts a stack into a slot from elsewhere, or takes it away.
struct InventoryTransfer {
    std::string listname;
    int index = 0;
    ItemStack stack;
    ObjectRef player;
};

// An answer of `allow_take`: the player gets the items and the slot keeps them.
inline constexpr int ENDLESS = -1;

// The first three answer how many items may go; one that is absent lets them all go. The others
// are told afterwards.
struct DetachedInventoryCallbacks {
    std::function<int(const InventoryRef&, const InventoryMove&)> allow_move;
    std::function<int(const InventoryRef&, const InventoryTransfer&)> allow_put;
    std::function<int(const InventoryRef&, const InventoryTransfer&)> allow_take;
    std::function<void(const InventoryRef&, const InventoryMove&)> on_move;
    std::function<void(const InventoryRef&, const InventoryTransfer&)> on_put;
    std::function<void(const InventoryRef&, const InventoryTransfer&)> on_take;
};

// The host's inventories.
class Inventories {
public:
    virtual ~Inventories() = default;

    // Makes an empty inventory that belongs to no node or player, in place of any of that name.
    // It is not saved: what must last is kept elsewhere as well.
    virtual InventoryRef create_detached(std::string_view name, DetachedInventoryCallbacks) = 0;
    InventoryRef detached(std::string_view name) {
        return {*this, InventoryLocation::detached(name)};
    }

    // For InventoryRef. Null where there is none; valid until the host is next called.
    virtual const Inventory* find(const InventoryLocation&) const = 0;
    virtual Inventory* edit(const InventoryLocation&) = 0;
};

}  // namespace tesselund
