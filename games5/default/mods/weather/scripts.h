// The module's load functions.
#pragma once

#include "platform/core.h"

namespace tesselund::weather {

void load_climate(Core& core);
void load_snow(Core& core);
void load_rain(Core& core);

}  // namespace tesselund::weather
