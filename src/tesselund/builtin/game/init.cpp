/*
 * Loads the built-in services in a fixed order, with an optional profiler present only during the
 * loading.
 */
#include "tesselund/builtin/game/init.h"

#include "tesselund/builtin/game/auth.h"
#include "tesselund/builtin/game/chatcommands.h"
#include "tesselund/builtin/game/falling.h"
#include "tesselund/builtin/game/item.h"
#include "tesselund/builtin/game/item_entity.h"
#include "tesselund/builtin/game/mod_debugging.h"
#include "tesselund/builtin/game/privileges.h"
#include "tesselund/builtin/game/stat.h"
#include "tesselund/platform/profiler.h"
#include "tesselund/platform/static_spawn.h"

namespace tesselund::builtin {

void load_game(Core& core) {
    load_item(core);
    // Comes after load_item, which fills the defaults that complete each registered item.
    core.items.register_reserved_items();
    if (core.settings.is_on("profiler.load")) core.profiler = std::make_shared<Profiler>(core);
    load_item_entity(core);
    load_privileges(core);
    load_auth(core);
    load_stat(core);
    load_chatcommands(core);
    load_static_spawn(core);
    load_falling(core);
    if (core.settings.is_on("mod_debugging")) load_mod_debugging(core);
    // Gives up only the core's own share: whoever copied the pointer keeps the profiler alive.
    core.profiler.reset();
}

}  // namespace tesselund::builtin
