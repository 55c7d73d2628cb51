/*
 * Describes the stairs module, which needs default and can use farming, and loads its legacy part
 * before its materials.
 */
#include "mods/stairs/legacy.h"
#include "mods/stairs/materials.h"
#include "mods/stairs/stairs.h"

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
