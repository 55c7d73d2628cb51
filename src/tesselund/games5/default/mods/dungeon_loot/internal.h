// What the module's files offer each other. Not for other modules.
#pragma once

#include "tesselund/platform/core.h"

namespace tesselund::dungeon_loot {

void load_config(Core& core);
void load_chests(Core& core);

}  // namespace tesselund::dungeon_loot
