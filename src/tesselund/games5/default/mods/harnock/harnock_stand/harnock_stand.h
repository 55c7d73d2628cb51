// The armour stand, which shows up to four pieces on a figure.
#pragma once

#include "tesselund/platform/modules.h"

namespace tesselund::harnock_stand {

Module module();

}  // namespace tesselund::harnock_stand
