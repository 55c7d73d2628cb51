// Food.
#pragma once

#include <string>
#include <string_view>

#include "tesselund/platform/core.h"

namespace tesselund::builtin {

// Eats one item of the stack, which leaves `replace_with_item` behind unless that is "". Gives the
// stack to leave in the hand.
ItemStack do_item_eat(Core& core, int hp_change, std::string_view replace_with_item,
                      ItemStack stack, ObjectRef user, const PointedThing& pointed);

// The `on_use` of a food.
ItemCallback item_eat(Core& core, int hp_change, std::string replace_with_item = "");

}  // namespace tesselund::builtin
