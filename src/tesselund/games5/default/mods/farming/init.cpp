/*
 * Creates the Farming table and then loads farmland, hoes and crops; register_hoe stores into that
 * table, so it must exist first.
 */
#include "tesselund/games5/default/mods/farming/farming.h"
#include "tesselund/games5/default/mods/farming/internal.h"

namespace tesselund::farming {
namespace {

void load(Core& core) {
    core.modules.emplace<Farming>();
    load_farmland(core);
    load_hoes(core);
    load_crops(core);
}

}  // namespace

Module module() {
    return {.name = "farming", .depends = {"default"}, .load = load};
}

}  // namespace tesselund::farming
