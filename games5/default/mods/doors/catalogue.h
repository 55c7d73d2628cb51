// The base game's doors, trapdoors and fence gates.
#pragma once

#include "platform/core.h"

namespace tesselund::doors {

void load_doors(Core& core);
void load_trapdoors(Core& core);
void load_fencegates(Core& core);

}  // namespace tesselund::doors
