/*
 * Sends one text to each connected player in turn, by name.
 */
#include "tesselund/platform/server.h"

namespace tesselund {

void Players::chat_send_all(std::string_view text) {
    for (const ObjectRef& player : get_connected_players())
        chat_send_player(player.get_player_name(), text);
}

}  // namespace tesselund
