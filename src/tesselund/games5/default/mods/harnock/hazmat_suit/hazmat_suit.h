// A suit against radiation: one piece that covers the whole body.
#pragma once

#include "tesselund/platform/modules.h"

namespace tesselund::hazmat_suit {

Module module();

}  // namespace tesselund::hazmat_suit
