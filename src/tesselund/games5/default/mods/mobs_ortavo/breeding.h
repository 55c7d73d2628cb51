// Mating, birth and growing up.
#pragma once

#include <string>

#include "tesselund/games5/default/mods/mobs_ortavo/creature.h"

namespace tesselund::mobs {

// Turns a fresh creature into a tamed child of half its size.
void make_child(MobEntity& mob, std::string owner);

// One pass of a child's growth, or of an adult's mating season.
void breed(MobEntity& mob);

}  // namespace tesselund::mobs
