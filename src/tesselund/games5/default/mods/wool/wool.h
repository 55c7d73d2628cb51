// Blocks of wool, "wool:" and the name of a dye's colour. Any wool can be dyed anew.
#pragma once

#include "tesselund/platform/modules.h"

namespace tesselund::wool {

Module module();

}  // namespace tesselund::wool
