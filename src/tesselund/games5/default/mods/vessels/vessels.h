// Empty bottles and glasses, the items of group "vessel", and a shelf that holds nothing else.
#pragma once

#include "tesselund/platform/modules.h"

namespace tesselund::vessels {

Module module();

}  // namespace tesselund::vessels
