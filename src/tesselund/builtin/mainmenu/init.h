// Starts the main menu.
#pragma once

#include "tesselund/platform/menu.h"

namespace tesselund::builtin::mainmenu {

// Runs the entry that the setting `main_menu_script` names: "tq_init" (the tabbed menu), "init"
// (the simple menu) or "init_simple". Without one the platform decides. Any other name raises an
// error.
void load(MenuEnvironment& environment);

}  // namespace tesselund::builtin::mainmenu
