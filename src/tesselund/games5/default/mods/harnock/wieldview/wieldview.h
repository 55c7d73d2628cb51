// Shows what a player wields in the hand of their model.
#pragma once

#include "tesselund/platform/modules.h"

namespace tesselund::wieldview {

Module module();

}  // namespace tesselund::wieldview
