// The row of buttons on the singleplayer tab that chooses whose worlds it lists. With fewer than
// two games there is nothing to choose, and it is empty.
#pragma once

#include "tesselund/builtin/mainmenu/menu.h"

namespace tesselund::builtin::mainmenu {

Form menu_bar(const Menu& menu);
void handle_menu_bar_buttons(Menu& menu, const Fields& fields);

}  // namespace tesselund::builtin::mainmenu
