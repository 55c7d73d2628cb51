// The operator's fixed spawn point.
#pragma once

namespace tesselund {

struct Core;

// New and respawning players are put at the setting `static_spawnpoint`, when it holds a position.
void load_static_spawn(Core& core);

}  // namespace tesselund
