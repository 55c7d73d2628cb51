// The one list of every setting that the game, the menu and the host read.
#pragma once

#include "tesselund/builtin/mainmenu/generate_from_settingtypes.h"

namespace tesselund::builtin::mainmenu {

SettingTypes setting_types();

}  // namespace tesselund::builtin::mainmenu
