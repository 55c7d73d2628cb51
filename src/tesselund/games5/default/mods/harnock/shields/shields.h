// Shields: a fifth element of a full set of armour, in each ordinary material.
#pragma once

#include "tesselund/platform/modules.h"

namespace tesselund::shields {

Module module();

}  // namespace tesselund::shields
