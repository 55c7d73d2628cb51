// The items that go with any creatures: the nametag, the tools that catch and shear, leather and
// meat.
#pragma once

#include "tesselund/games5/default/mods/mobs_ortavo/framework.h"

namespace tesselund::mobs {

void load_crafts(Mobs& mobs);

}  // namespace tesselund::mobs
