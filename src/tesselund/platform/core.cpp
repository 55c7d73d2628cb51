/*
 * Starts the environment with no place protected, and moves item stacks between hands, inventories
 * and the world. Whatever is dropped goes through `actions.spawn_item`, looked up at each call. An
 * empty handle from it ends the loop in `add_items`, and the untaken rest goes back to the caller.
 * `put_in_hand` falls back on `give_or_drop` when the slot is already in use.
 */
#include "tesselund/platform/core.h"

#include <algorithm>

namespace tesselund {

Core::Core(const SharedServices& shared, const GameServices& game, std::string game_path)
    : Environment(shared),
      GameServices(game),
      modules(std::move(game_path)),
      is_protected([](Position, std::string_view) { return false; }) {}

Core::~Core() = default;

ObjectRef add_item(Core& core, Position pos, const ItemStack& stack) {
    return stack.is_empty() ? ObjectRef() : core.actions.spawn_item(pos, stack);
}

ItemStack add_items(Core& core, ItemStack stack, const std::function<Position()>& where) {
    // A dropped item carries no more than one full stack.
    while (!stack.is_empty()) {
        const int count = std::min(stack.count(), stack.stack_max());
        // The stack shrinks only after the spawn succeeded, so a failed portion is still counted
        // in what is returned.
        if (!add_item(core, where(), stack.with_count(count))) break;
        stack.take_item(count);
    }
    return stack;
}

void give_or_drop(Core& core, ObjectRef player, ItemStack stack, Position pos) {
    stack = player.get_inventory().add_item("main", std::move(stack));
    add_items(core, std::move(stack), [pos] { return pos; });
}

void put_in_hand(Core& core, ObjectRef player, const ItemStack& handed_out,
                 const ItemStack& result) {
    ItemStack now = player.get_wielded_item();
    if (now == handed_out) {
        player.set_wielded_item(result);
        return;
    }
    if (result == handed_out || result == now) return;
    const bool is_same_kind = result.name() == handed_out.name();
    if (now.is_empty()) {
        // What left went somewhere, to bones or to the ground, and would be there twice.
        if (!is_same_kind) player.set_wielded_item(result);
        return;
    }
    // With 10 handed out, 9 in the result and 15 now in the slot, the slot loses 10 - 9 = 1 and
    // keeps 14. A result of another kind used up all 10.
    if (now.stacks_with(handed_out))
        now.take_item(handed_out.count() - (is_same_kind ? result.count() : 0));
    player.set_wielded_item(now);
    if (!is_same_kind) give_or_drop(core, player, result, player.get_pos());
}

void record_protection_violation(Core& core, Position pos, std::string_view name) {
    for (const auto& hook : core.hooks.on_protection_violation) hook.call(pos, name);
}

}  // namespace tesselund
