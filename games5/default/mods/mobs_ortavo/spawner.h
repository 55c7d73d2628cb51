// The node "mobs:spawner", which keeps creatures of one kind present around itself.
#pragma once

#include "mods/mobs_ortavo/framework.h"

namespace tesselund::mobs {

void load_spawner(Mobs& mobs);

}  // namespace tesselund::mobs
