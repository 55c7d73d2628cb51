// Springs: nodes that soon turn into water, lava, dirt or sand which carries the spring mark.
#pragma once

#include "tesselund/platform/modules.h"

namespace tesselund::spring {

Module module();

}  // namespace tesselund::spring
