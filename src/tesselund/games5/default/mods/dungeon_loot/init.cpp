/*
 * Loads the module: the table must exist before `load_config` fills it, and the hook set by
 * `load_chests` reads it when chunks are generated.
 */
#include "tesselund/games5/default/mods/dungeon_loot/dungeon_loot.h"
#include "tesselund/games5/default/mods/dungeon_loot/internal.h"

namespace tesselund::dungeon_loot {
namespace {

void load(Core& core) {
    core.modules.emplace<DungeonLoot>();
    load_config(core);
    load_chests(core);
}

}  // namespace

Module module() {
    return {.name = "dungeon_loot",
            .depends = {"default"},
            .optional_depends = {"farming"},
            .load = load};
}

}  // namespace tesselund::dungeon_loot
