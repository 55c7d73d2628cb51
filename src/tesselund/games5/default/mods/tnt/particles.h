// The flash, the smoke and the debris of a blast.
#pragma once

#include "tesselund/games5/default/mods/tnt/drops.h"
#include "tesselund/platform/core.h"

namespace tesselund::tnt {

void add_effects(Core& core, Position pos, double radius, const Drops& drops);

}  // namespace tesselund::tnt
