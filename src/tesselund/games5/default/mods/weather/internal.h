// What the module's files offer each other. Not for other modules.
#pragma once

#include "tesselund/platform/core.h"

namespace tesselund::weather {

void load_climate(Core& core);
void load_snow(Core& core);
void load_rain(Core& core);

}  // namespace tesselund::weather
