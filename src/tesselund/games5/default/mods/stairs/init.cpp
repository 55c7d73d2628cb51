/*
 * Loads the legacy rule before the materials, because registering each stair and slab reads the
 * replacement setting that `load_legacy` has stored.
 */
#include "tesselund/games5/default/mods/stairs/legacy.h"
#include "tesselund/games5/default/mods/stairs/materials.h"
#include "tesselund/games5/default/mods/stairs/stairs.h"

namespace tesselund::stairs {
namespace {

void load(Core& core) {
    load_legacy(core);
    load_materials(core);
}

}  // namespace

Module module() {
    return {
        .name = "stairs", .depends = {"default"}, .optional_depends = {"farming"}, .load = load};
}

}  // namespace tesselund::stairs
