/*
 * Describes the flowers module, whose load creates the Flowers table first because
 * load_simple_flowers fetches it to fill in its list and spreading function.
 */
#include "tesselund/games5/default/mods/flowers/flowers.h"
#include "tesselund/games5/default/mods/flowers/internal.h"

namespace tesselund::flowers {
namespace {

void load(Core& core) {
    core.modules.emplace<Flowers>();
    load_mapgen(core);
    load_moonflower(core);
    load_simple_flowers(core);
    load_mushrooms(core);
    load_waterlily(core);
}

}  // namespace

Module module() {
    return {.name = "flowers", .depends = {"default"}, .load = load};
}

}  // namespace tesselund::flowers
