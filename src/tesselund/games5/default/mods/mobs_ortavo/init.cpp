/*
 * Describes the module "mobs" and its load step, which installs the framework under NEWER_RULES.
 * The crafts and the spawner are loaded afterwards because both work on the framework object that
 * this returns.
 */
#include "tesselund/games5/default/mods/mobs_ortavo/crafts.h"
#include "tesselund/games5/default/mods/mobs_ortavo/mobs_ortavo.h"
#include "tesselund/games5/default/mods/mobs_ortavo/spawner.h"

namespace tesselund::mobs_ortavo {

namespace {

void load(Core& core) {
    mobs::Mobs& framework = mobs::install_framework(core, mobs::NEWER_RULES);
    mobs::load_crafts(framework);
    mobs::load_spawner(framework);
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
