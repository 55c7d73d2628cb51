// Following a player, and the flopping of a swimmer on land.
#pragma once

#include "tesselund/games5/default/mods/mobs_ortavo/creature.h"

namespace tesselund::mobs {

// Whether the player is visible and wields one of the items in `follow`.
bool follow_holding(const MobEntity& mob, ObjectRef player);
// True when the creature follows or flops in this pass.
bool follow_flop(MobEntity& mob);

}  // namespace tesselund::mobs
