// Sponges, which dry up the liquid around them. They work, and can be crafted, only with the
// setting `liquid_real`.
#pragma once

#include "tesselund/platform/modules.h"

namespace tesselund::sponge {

Module module();

}  // namespace tesselund::sponge
