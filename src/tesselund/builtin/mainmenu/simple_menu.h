// The menu for small screens: one page that makes worlds and plays them alone.
#pragma once

#include "tesselund/platform/menu.h"

namespace tesselund::builtin::mainmenu {

// Sets the environment's two handlers and shows the page.
void load_simple_menu(MenuEnvironment& environment);

}  // namespace tesselund::builtin::mainmenu
