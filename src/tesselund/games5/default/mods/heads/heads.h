// Decorative heads. A right click turns one into the next, and a punch into the one before.
#pragma once

#include "tesselund/platform/modules.h"

namespace tesselund::heads {

Module module();

// The heads are "heads:head_1" and on, up to this number.
inline constexpr int headnumber = 30;

}  // namespace tesselund::heads
