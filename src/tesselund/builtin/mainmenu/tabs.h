// The tabs and dialogs that the frame itself draws: for each a builder of its form elements, and a
// handler of its submissions.
#pragma once

#include "tesselund/builtin/mainmenu/menu.h"

namespace tesselund::builtin::mainmenu {

Form tab_singleplayer(Menu&);
void handle_singleplayer_buttons(Menu&, const Fields&);

Form tab_server(Menu&);
void handle_server_buttons(Menu&, const Fields&);

Form dialog_create_world(Menu&);
void handle_create_world_buttons(Menu&, const Fields&);

Form dialog_delete_world(Menu&);
void handle_delete_world_buttons(Menu&, const Fields&);

Form tab_multiplayer(Menu&);
void handle_multiplayer_buttons(Menu&, const Fields&);

Form tab_texture_packs(Menu&);
void handle_texture_pack_buttons(Menu&, const Fields&);

Form tab_settings(Menu&);
void handle_settings_buttons(Menu&, const Fields&);

Form tab_credits(Menu&);

}  // namespace tesselund::builtin::mainmenu
