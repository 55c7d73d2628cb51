// Armour of the metals that the outside modules "technic" and "moreores" bring.
#pragma once

#include "tesselund/platform/modules.h"

namespace tesselund::technic_armor {

Module module();

}  // namespace tesselund::technic_armor
