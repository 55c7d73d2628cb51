// The base game's materials.
#pragma once

#include "tesselund/platform/core.h"

namespace tesselund::stairs {

void load_materials(Core& core);

}  // namespace tesselund::stairs
