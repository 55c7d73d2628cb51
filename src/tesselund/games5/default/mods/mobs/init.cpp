/*
 * Builds the whole "mobs" module in one load function. The framework is installed under its older
 * rules and yields a pack; that pack then goes to one loader after another, animals first, then
 * monsters and the NPC. Crafts and the spawner come last and are registered on the framework that
 * the pack holds.
 */
#include "tesselund/games5/default/mods/mobs/kinds.h"
#include "tesselund/games5/default/mods/mobs/mobs.h"
#include "tesselund/games5/default/mods/mobs_npc/mobs_npc.h"
#include "tesselund/games5/default/mods/mobs_ortavo/crafts.h"
#include "tesselund/games5/default/mods/mobs_ortavo/spawner.h"

namespace tesselund::mobs {
namespace {

void load(Core& core) {
    // Everything below works through this pack, so the framework has to be in place before the
    // first kind is added.
    const Pack pack(install_framework(core, OLDER_RULES));

    older::load_chicken(pack);
    older::load_cow(pack);
    older::load_rat(pack);
    older::load_sheep(pack);
    older::load_warthog(pack);
    older::load_bee(pack);
    older::load_bunny(pack);
    older::load_kitten(pack);

    older::load_dirtmonster(pack);
    older::load_dungeonmaster(pack);
    older::load_oerkki(pack);
    older::load_sandmonster(pack);
    older::load_stonemonster(pack);
    older::load_treemonster(pack);
    older::load_lava_flan(pack);
    older::load_mese_monster(pack);
    older::load_spider(pack);

    mobs_npc::load_npc(pack);

    load_crafts(pack.mobs);
    load_spawner(pack.mobs);
    core.print("[MOD] Mobs Ortavo loaded");
}

}  // namespace

Module module() {
    // The optional modules own nodes and items that kinds refer to by name, such as the wheat that
    // cows follow.
    return {.name = "mobs",
            .folder = "mobs",
            .depends = {"default"},
            .optional_depends = {"bucket", "dye", "ethereal", "farming", "farming_plus", "fire",
                                 "mobs_fish", "wool"},
            .replaces = {"mobs_ortavo", "mobs_animal", "mobs_monster", "mobs_npc"},
            .load = load};
}

}  // namespace tesselund::mobs
