// What a creature does to its target: melee, shooting and blowing itself up.
#pragma once

#include "tesselund/games5/default/mods/mobs_ortavo/creature.h"

namespace tesselund::mobs {

// One step in the state "attack". It ends the attack when the target is lost.
void press_attack(MobEntity& mob, double dtime);

}  // namespace tesselund::mobs
