// The creature framework, installed under the module name "mobs". This header brings in all that a
// creature pack needs; start with `Mobs` in framework.h and `MobDefinition` in definition.h.
#pragma once

#include "tesselund/games5/default/mods/mobs_ortavo/breeding.h"
#include "tesselund/games5/default/mods/mobs_ortavo/creature.h"
#include "tesselund/games5/default/mods/mobs_ortavo/damage.h"
#include "tesselund/games5/default/mods/mobs_ortavo/effects.h"
#include "tesselund/games5/default/mods/mobs_ortavo/framework.h"
#include "tesselund/games5/default/mods/mobs_ortavo/movement.h"
#include "tesselund/games5/default/mods/mobs_ortavo/nametag.h"
#include "tesselund/games5/default/mods/mobs_ortavo/pack.h"
#include "tesselund/games5/default/mods/mobs_ortavo/projectiles.h"
#include "tesselund/games5/default/mods/mobs_ortavo/surroundings.h"
#include "tesselund/platform/modules.h"

namespace tesselund::mobs_ortavo {

// The framework under the newer rules, with the creature items and the spawner.
Module module();

}  // namespace tesselund::mobs_ortavo
