/*
 * Binds each callback list to the one `modules` object, which the lists hold by reference and ask
 * for the origin at every `add`, so it must outlive them.
 */
#include "tesselund/platform/hooks.h"

namespace tesselund {

Hooks::Hooks(const Modules& modules)
    : globalstep(modules),
      on_mods_loaded(modules),
      on_shutdown(modules),
      on_generated(modules),
      on_prejoinplayer(modules),
      on_newplayer(modules),
      on_joinplayer(modules),
      on_leaveplayer(modules),
      on_dieplayer(modules),
      on_respawnplayer(modules),
      on_player_hpchange(modules),
      on_punchplayer(modules),
      on_chat_message(modules),
      on_player_receive_fields(modules),
      on_placenode(modules),
      on_dignode(modules),
      on_punchnode(modules),
      on_item_eat(modules),
      on_protection_violation(modules) {}

}  // namespace tesselund
