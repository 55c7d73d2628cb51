// What the module's files offer each other. Not for other modules.
#pragma once

#include "tesselund/platform/core.h"

namespace tesselund::harnock_stand {

// Each has one slot, which takes the pieces that have the group of the same name.
inline constexpr const char* LISTS[] = {"armor_head", "armor_torso", "armor_legs", "armor_feet"};

inline constexpr const char* DISPLAY = "harnock_stand:armor_entity";

// The figure that stands there. Of several it keeps the first, and removes the others.
ObjectRef find_display(Core& core, Position pos);
// Makes, turns, dresses or removes the figure, so that it shows what stands there now.
void update_display(Core& core, Position pos);

void load_nodes(Core& core);
void load_display(Core& core);

}  // namespace tesselund::harnock_stand
