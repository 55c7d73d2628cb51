// The node "mobs:spawner", which keeps creatures of one kind present around itself.
#pragma once

#include "tesselund/games5/default/mods/mobs_ortavo/framework.h"

namespace tesselund::mobs {

void load_spawner(Mobs& mobs);

}  // namespace tesselund::mobs
