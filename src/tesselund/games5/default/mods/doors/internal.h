// What the module's files offer each other. Not for other modules.
#pragma once

#include "tesselund/platform/core.h"

namespace tesselund::doors {

void load_hidden_node(Core& core);
void load_doors(Core& core);
void load_trapdoors(Core& core);
void load_fencegates(Core& core);

}  // namespace tesselund::doors
