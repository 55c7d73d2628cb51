/*
 * Hands the platform a module that depends on default, and whose load puts the Fire table in place
 * before running the three loaders.
 */
#include "tesselund/games5/default/mods/fire/fire.h"
#include "tesselund/games5/default/mods/fire/internal.h"

namespace tesselund::fire {
namespace {

void load(Core& core) {
    core.modules.emplace<Fire>(core.items);
    load_flames(core);
    load_flint_and_steel(core);
    load_spreading(core);
}

}  // namespace

Module module() {
    return {.name = "fire", .depends = {"default"}, .load = load};
}

}  // namespace tesselund::fire
