// The upright door. Its lower cell holds its shape and state, and a hidden node fills the upper.
#pragma once

#include "platform/core.h"

namespace tesselund::doors {

void load_hidden_node(Core& core);

}  // namespace tesselund::doors
