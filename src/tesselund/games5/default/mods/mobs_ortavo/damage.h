// Punches, blasts and death. A creature keeps its own health: to the host it is immortal.
#pragma once

#include "tesselund/games5/default/mods/mobs_ortavo/creature.h"

namespace tesselund::mobs {

// The punch that creatures and projectiles deal: full strength, and no knock-back.
void punch_fleshy(ObjectRef target, ObjectRef puncher, double damage);

void mob_punch(MobEntity& mob, const Punch& punch);
// Call it after changing `health`. True when the creature died, and is gone.
bool check_for_death(MobEntity& mob);

// Hurts what is within twice the radius of an exploding creature.
void entity_physics(Mobs& mobs, Position pos, double radius);
// The usual answer to explosives: it takes the damage as a punch, and lets itself be pushed.
BlastAnswer do_tnt(MobEntity& mob, double damage);

}  // namespace tesselund::mobs
