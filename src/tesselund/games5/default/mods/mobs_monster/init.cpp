/*
 * Fills the monster pack when the module is loaded. It opens one Pack on the core, then adds each
 * kind's record together with what that kind shoots, drops or leaves behind, since records refer
 * to those things by name alone. The module record at the end hands load to the host.
 */
#include "tesselund/games5/default/mods/mobs_monster/mobs_monster.h"

namespace tesselund::mobs_monster {
namespace {

void load(Core& core) {
    const Pack pack = mobs::open_pack(core, mobs::leave_untranslated);

    pack.add(dirt_monster(pack));

    pack.add(dungeon_master(pack));
    register_fireball(pack);

    pack.add(oerkki(pack));
    pack.add(sand_monster(pack));
    pack.add(stone_monster(pack));

    pack.add(tree_monster(pack));
    register_tree_monster_stand_ins(core);

    pack.add(lava_flan(pack));
    // A dug stack becomes whatever one cooking yields here, however large the stack was.
    register_lava_tools(pack, CookedCount::of_recipe);

    pack.add(mese_monster(pack));
    register_mese_arrow(pack);
    register_crystal_recipe(core);

    pack.add(spider(pack));
    register_cobweb(pack);
    register_spider_stand_ins(core);

    core.print(pack.translate("[MOD] Mobs Ortavo 'Monsters' loaded"));
}

}  // namespace

Module module() {
    return {.name = "mobs_monster",
            .depends = {"default", "mobs"},
            .optional_depends = {"ethereal", "farming", "fire", "glossel"},
            .load = load};
}

}  // namespace tesselund::mobs_monster
