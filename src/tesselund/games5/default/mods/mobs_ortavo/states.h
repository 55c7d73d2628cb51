// A creature's state machine.
#pragma once

#include "tesselund/games5/default/mods/mobs_ortavo/creature.h"

namespace tesselund::mobs {

// One pass of the creature's present state.
void do_states(MobEntity& mob, double dtime);

}  // namespace tesselund::mobs
