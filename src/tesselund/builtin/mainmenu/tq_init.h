// The tabbed menu.
#pragma once

#include "tesselund/platform/menu.h"

namespace tesselund::builtin::mainmenu {

// Sets the environment's two handlers and shows the first form.
void load_tabbed_menu(MenuEnvironment& environment);

}  // namespace tesselund::builtin::mainmenu
