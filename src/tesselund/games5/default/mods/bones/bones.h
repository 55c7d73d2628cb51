// Bones hold what a player carried at death: first for that player, and later for anybody.
#pragma once

#include <string_view>

#include "tesselund/platform/core.h"

namespace tesselund::bones {

Module module();

// Its metadata: "owner", "infotext", "formspec", "time" (the game time from which the sharing delay
// counts) and the list "main". Bones that were placed from the item have none.
inline constexpr const char* BONES = "bones:bones";

// Whether the name may take from the bones at that cell.
bool is_owner(Core& core, Cell cell, std::string_view name);
// Whether the player's bones may be written over the node there. It may ask the protection test.
bool may_replace(Core& core, Cell cell, ObjectRef player);
// Throws the stack up and a little to the side.
void drop(Core& core, Position pos, const ItemStack& stack);

}  // namespace tesselund::bones
