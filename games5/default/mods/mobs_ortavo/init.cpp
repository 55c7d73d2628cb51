/*
 * Describes a module that goes by the name "mobs" although its folder is "mobs_ortavo", and that
 * installs the framework with the newer rules.
 */
#include "mods/mobs_ortavo/mobs_ortavo.h"

namespace tesselund::mobs_ortavo {

namespace {

void load(Core& core) {
    mobs::install_framework(core, mobs::NEWER_RULES);
    core.print("[MOD] Mobs Ortavo loaded");
}

}  // namespace

Module module() {
    return {.name = "mobs",
            .folder = "mobs_ortavo",
            .depends = {"default"},
            .optional_depends = {"dye", "farming", "fire", "glossel", "invisibility"},
            .load = load};
}

}  // namespace tesselund::mobs_ortavo
