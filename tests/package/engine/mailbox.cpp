// A module of the engine's own, built against the game's headers and loaded among its modules.
#include "tesselund/games5/default/mods/default/default.h"

namespace other_engine::mailbox {

tesselund::Module module() {
    const auto load = [](tesselund::Core& core) {
        core.items.register_node(
            "mailbox:mailbox",
            {.description = "Mailbox", .sounds = tesselund::default_::node_sound_wood_defaults()});
    };
    return {.name = "mailbox", .depends = {"default"}, .load = load};
}

}  // namespace other_engine::mailbox
