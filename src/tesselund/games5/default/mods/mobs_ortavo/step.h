// A creature's step. Little runs at every one: the rest is a pass, made once a second, and at every
// step only in an attack.
#pragma once

#include "tesselund/games5/default/mods/mobs_ortavo/creature.h"

namespace tesselund::mobs {

// It ends as soon as the creature is removed.
void mob_step(MobEntity& mob, double dtime);

}  // namespace tesselund::mobs
