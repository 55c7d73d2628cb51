#include "tesselund/games5/default/mods/mobs/kinds.h"
#include "tesselund/games5/default/mods/mobs_monster/mobs_monster.h"

namespace tesselund::mobs::older {

using namespace mobs_monster;

void load_dirtmonster(const Pack& pack) {
    pack.add(dirt_monster(pack));
}

void load_dungeonmaster(const Pack& pack) {
    pack.add(dungeon_master(pack));
    register_fireball(pack);
}

void load_oerkki(const Pack& pack) {
    pack.add(with_object_limit(1, oerkki(pack)));
}

void load_sandmonster(const Pack& pack) {
    pack.add(sand_monster(pack));
}

void load_stonemonster(const Pack& pack) {
    pack.add(with_object_limit(1, stone_monster(pack)));
}

void load_treemonster(const Pack& pack) {
    // All changes are made on this local record before the add, because the record is moved away
    // there.
    KindRecord kind = with_object_limit(1, tree_monster(pack));
    kind.definition.attack_animals = false;
    kind.definition.water_damage = 1;
    kind.definition.lava_damage = 5;
    pack.add(std::move(kind));
    register_tree_monster_stand_ins(pack.core);
}

void load_lava_flan(const Pack& pack) {
    KindRecord kind = with_object_limit(2, lava_flan(pack));
    // This replaces the death handler that the newer record came with.
    kind.definition.on_die = leave_flame;
    pack.add(std::move(kind));
    register_lava_tools(pack, CookedCount::of_drop);
}

void load_mese_monster(const Pack& pack) {
    pack.add(mese_monster(pack));
    register_mese_arrow(pack);
    register_crystal_recipe(pack.core);
}

void load_spider(const Pack& pack) {
    pack.add(spider(pack));
    register_cobweb(pack);
    register_spider_stand_ins(pack.core);
}

}  // namespace tesselund::mobs::older
