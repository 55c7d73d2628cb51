// Whom a creature attacks.
#pragma once

#include "tesselund/games5/default/mods/mobs_ortavo/creature.h"

namespace tesselund::mobs {

// Starts an attack, unless one is under way. No creature ever attacks itself.
void do_attack(MobEntity& mob, ObjectRef target);
// Starts an attack in place of any other.
void turn_on(MobEntity& mob, ObjectRef target);

// Whether nothing is in the way, or else the first thing is the medium that it flies or swims in.
bool line_of_sight_water(const MobEntity& mob, Position from, Position to, double step = 1);
bool day_docile(const MobEntity& mob);

// A monster looks for the nearest prey in sight, and an npc for the nearest monster.
void monster_attack(MobEntity& mob);
void npc_attack(MobEntity& mob);

}  // namespace tesselund::mobs
