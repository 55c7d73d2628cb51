// What a blast does to players and entities.
#pragma once

#include "tesselund/games5/default/mods/tnt/drops.h"
#include "tesselund/platform/core.h"

namespace tesselund::tnt {

// Pushes and hurts the objects within the radius, and collects what they drop.
void entity_physics(Core& core, Position pos, double radius, Drops& drops);

}  // namespace tesselund::tnt
