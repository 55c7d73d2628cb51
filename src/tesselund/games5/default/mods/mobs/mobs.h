// The older creature mod: the framework under its older rules, and a whole set of creatures, in one
// module. A world runs either this, or "mobs_ortavo" with its packs.
#pragma once

#include "tesselund/platform/modules.h"

namespace tesselund::mobs {

Module module();

}  // namespace tesselund::mobs
