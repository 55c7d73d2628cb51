/*
 * Carries out the eating of one food item: hooks may settle it first, then one item is taken, what
 * it leaves goes to the hand or the feet, and the health changes last. item_eat fixes the amount
 * and the leftover beforehand, so that the result fits a definition's callback.
 */
#include "tesselund/builtin/game/eating.h"

#include <cmath>

namespace tesselund::builtin {
namespace {

void give_at_feet(Core& core, ObjectRef user, ItemStack stack) {
    Position feet = user.get_pos();
    feet.y = std::floor(feet.y + 0.5);
    give_or_drop(core, user, std::move(stack), feet);
}

}  // namespace

ItemStack do_item_eat(Core& core, int hp_change, std::string_view replace_with_item,
                      ItemStack stack, ObjectRef user, const PointedThing& pointed) {
    const bool from_hand = user.get_wielded_item() == stack;
    for (const auto& hook : core.hooks.on_item_eat) {
        if (NewStack result = hook.call(hp_change, replace_with_item, stack, user, pointed)) {
            return std::move(*result);
        }
    }
    if (stack.is_empty()) return stack;

    stack.take_item();
    ItemStack replacement = core.items.stack(replace_with_item);
    // The last item eaten leaves its place to the replacement. Of three items two stay, and the
    // replacement goes to the feet instead.
    if (stack.is_empty()) std::swap(stack, replacement);

    // A poison may kill, and death may take the inventory: it is settled before the food works.
    if (from_hand) user.set_wielded_item(stack);
    if (!replacement.is_empty()) give_at_feet(core, user, std::move(replacement));
    user.set_hp(user.get_hp() + hp_change);
    // The hand is read again, since the change of health may have altered it.
    return from_hand ? user.get_wielded_item() : stack;
}

ItemCallback item_eat(Core& core, int hp_change, std::string replace_with_item) {
    return std::bind_front(do_item_eat, std::ref(core), hp_change, std::move(replace_with_item));
}

}  // namespace tesselund::builtin
