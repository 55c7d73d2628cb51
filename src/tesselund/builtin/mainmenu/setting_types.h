// The one list of every setting that the game, the menu and the host read.
#pragma once

#include "tesselund/builtin/mainmenu/generate_from_settingtypes.h"

namespace tesselund::builtin::mainmenu {

SettingTypes setting_types();
// Whether the setting's value is never to be shown or logged. A key that no setting documents is
// not secret.
bool is_secret_setting(std::string_view key);

}  // namespace tesselund::builtin::mainmenu
