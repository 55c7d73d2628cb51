// What the module's files offer each other. Not for other modules.
#pragma once

#include "tesselund/platform/core.h"

namespace tesselund::farming {

// Asks for the pointed node and then for the cell in front of it, and reports a refusal.
bool is_refused(Core& core, ObjectRef player, const PointedThing& pointed);

// Has the plant try to grow again before long.
void start_retry_timer(Core& core, Cell cell);

void load_farmland(Core& core);
void load_hoes(Core& core);
void load_crops(Core& core);

}  // namespace tesselund::farming
