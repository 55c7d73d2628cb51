// What the module's files offer each other. Not for other modules.
#pragma once

#include "tesselund/games5/default/mods/bones/bones.h"

namespace tesselund::bones {

// When bones become free for all, in seconds of game time.
struct Sharing {
    // 0: never.
    double share_bones_time = 0;
    // So much sooner in land that is protected against the dead player.
    double share_bones_time_early = 0;
};

void load_node(Core& core, Sharing sharing);
void load_death(Core& core, Sharing sharing);

}  // namespace tesselund::bones
