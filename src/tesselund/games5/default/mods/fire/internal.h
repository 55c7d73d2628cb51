// What the module's files offer each other. Not for other modules.
#pragma once

#include "tesselund/platform/core.h"

namespace tesselund::fire {

void load_flames(Core& core);
void load_flint_and_steel(Core& core);
void load_spreading(Core& core);

}  // namespace tesselund::fire
