/*
 * Reads and changes item lists through a handle that holds only a host and a location. Reading
 * goes through `find` and changing slots through `edit`, and both give null when the host,
 * inventory or list is absent, which the callers turn into an empty or refused result. Only
 * `set_list` can create a list, and `set_size` relies on it. The list pointers last only until the
 * host is next called, so no method keeps one.
 */
#include "tesselund/platform/inventory.h"

#include <algorithm>

namespace tesselund {
namespace {

// Serves const and mutable inventories alike: the null result takes its type from the map's value,
// and `decltype` does not evaluate the pointer.
auto* list_in(auto* inventory, std::string_view name) {
    decltype(&inventory->begin()->second) none = nullptr;
    if (!inventory) return none;
    const auto list = inventory->find(name);
    return list == inventory->end() ? none : &list->second;
}

bool has_slot(const ItemList* list, int index) {
    return list && index >= 0 && index < std::ssize(*list);
}

}  // namespace

ItemStack add_to_list(ItemList& list, ItemStack stack) {
    // Two passes, occupied slots first. With a maximum of 99, adding 10 to a slot of 95 and an
    // empty one puts 4 in the first and 6 in the second.
    for (const bool into_empty : {false, true}) {
        for (ItemStack& slot : list) {
            if (stack.is_empty()) return stack;
            if (slot.is_empty() == into_empty) stack = slot.add_item(std::move(stack));
        }
    }
    return stack;
}

InventoryRef::InventoryRef(Inventories& host, InventoryLocation location)
    : host_(&host), location_(std::move(location)) {}

const ItemList* InventoryRef::find(std::string_view list) const {
    return host_ ? list_in(host_->find(location_), list) : nullptr;
}

// Checks with `find` first, so the host's `edit` is not called for a list that does not exist, nor
// through a null host.
ItemList* InventoryRef::edit(std::string_view list) const {
    return find(list) ? list_in(host_->edit(location_), list) : nullptr;
}

bool InventoryRef::exists() const {
    return host_ && host_->find(location_);
}

int InventoryRef::get_size(std::string_view list) const {
    const ItemList* stacks = find(list);
    return stacks ? int(stacks->size()) : 0;
}

// Works on a copy and stores it back: growing adds empty slots, shrinking drops the stacks in the
// slots cut off, and a negative size counts as 0.
void InventoryRef::set_size(std::string_view list, int size) const {
    ItemList stacks = get_list(list);
    stacks.resize(std::max(0, size));
    set_list(list, std::move(stacks));
}

ItemStack InventoryRef::get_stack(std::string_view list, int index) const {
    const ItemList* stacks = find(list);
    return has_slot(stacks, index) ? (*stacks)[index] : ItemStack();
}

bool InventoryRef::set_stack(std::string_view list, int index, ItemStack stack) const {
    ItemList* stacks = edit(list);
    if (!has_slot(stacks, index)) return false;
    (*stacks)[index] = std::move(stack);
    return true;
}

ItemList InventoryRef::get_list(std::string_view list) const {
    const ItemList* stacks = find(list);
    return stacks ? *stacks : ItemList();
}

void InventoryRef::set_list(std::string_view list, ItemList stacks) const {
    // Asks the host directly, because the handle's own `edit` gives null for a list that is yet to
    // be made.
    if (Inventory* inventory = host_ ? host_->edit(location_) : nullptr) {
        inventory->insert_or_assign(std::string(list), std::move(stacks));
    }
}

ItemList InventoryRef::take_all(std::string_view list) const {
    ItemList taken;
    if (ItemList* stacks = edit(list)) {
        for (ItemStack& slot : *stacks) {
            if (!slot.is_empty()) taken.push_back(std::exchange(slot, {}));
        }
    }
    return taken;
}

bool InventoryRef::is_empty(std::string_view list) const {
    const ItemList* stacks = find(list);
    return !stacks || std::ranges::all_of(*stacks, &ItemStack::is_empty);
}

bool InventoryRef::room_for_item(std::string_view list, const ItemStack& stack) const {
    // The trial fill runs on a copy, so the real list stays as it is.
    ItemList trial = get_list(list);
    return add_to_list(trial, stack).is_empty();
}

ItemStack InventoryRef::add_item(std::string_view list, ItemStack stack) const {
    ItemList* stacks = edit(list);
    return stacks ? add_to_list(*stacks, std::move(stack)) : stack;
}

bool InventoryRef::contains_item(std::string_view list, const ItemStack& stack) const {
    int count = 0;
    if (const ItemList* stacks = find(list)) {
        for (const ItemStack& slot : *stacks)
            count += slot.name() == stack.name() ? slot.count() : 0;
    }
    return count >= stack.count();
}

ItemStack InventoryRef::remove_item(std::string_view list, const ItemStack& stack) const {
    ItemStack removed;
    ItemList* stacks = edit(list);
    if (!stacks) return removed;
    // To remove 10 from slots of 8 and 5, the last gives 5 and the first gives 5, keeping 3. Once
    // enough is taken, further slots are asked for 0 and stay unchanged.
    for (auto slot = stacks->rbegin(); slot != stacks->rend(); ++slot) {
        if (slot->name() != stack.name()) continue;
        const ItemStack taken = slot->take_item(stack.count() - removed.count());
        removed = removed.is_empty() ? taken : removed.with_count(removed.count() + taken.count());
    }
    return removed;
}

}  // namespace tesselund
