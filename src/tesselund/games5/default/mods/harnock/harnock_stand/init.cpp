/*
 * Registers the stand nodes with their recipes and then the figure's entity, once the modules
 * "default" and "harnock", which both parts use, have loaded.
 */
#include "tesselund/games5/default/mods/harnock/harnock_stand/harnock_stand.h"
#include "tesselund/games5/default/mods/harnock/harnock_stand/internal.h"

namespace tesselund::harnock_stand {
namespace {

void load(Core& core) {
    load_nodes(core);
    load_display(core);
}

}  // namespace

Module module() {
    return {.name = "harnock_stand",
            .folder = "harnock/harnock_stand",
            .depends = {"default", "harnock"},
            .load = load};
}

}  // namespace tesselund::harnock_stand
