// The monster pack. Its kinds and their belongings are offered one by one, because the older
// creature mod is made of the same.
#pragma once

#include "tesselund/games5/default/mods/mobs_ortavo/mobs_ortavo.h"

namespace tesselund::mobs_monster {

Module module();

using mobs::KindRecord;
using mobs::Pack;

KindRecord dirt_monster(const Pack& pack);
KindRecord dungeon_master(const Pack& pack);
KindRecord lava_flan(const Pack& pack);
KindRecord mese_monster(const Pack& pack);
KindRecord oerkki(const Pack& pack);
KindRecord sand_monster(const Pack& pack);
KindRecord spider(const Pack& pack);
KindRecord stone_monster(const Pack& pack);
KindRecord tree_monster(const Pack& pack);

// What the dungeon master and the mese monster shoot.
void register_fireball(const Pack& pack);
void register_mese_arrow(const Pack& pack);
// Puts the fragments that a mese monster drops together again.
void register_crystal_recipe(Core& core);
void register_cobweb(const Pack& pack);

// Without the outside module "ethereal", base items stand in for these monsters' drops from it.
void register_spider_stand_ins(Core& core);
void register_tree_monster_stand_ins(Core& core);

// A dying lava flan's flame. It takes only a cell that can be built into.
void leave_flame(mobs::MobEntity& flan, Position pos);

// How many cooked items the lava pickaxe makes of one dropped stack.
enum class CookedCount { of_recipe, of_drop };
// The lava orb, and the pickaxe that cooks what it digs.
void register_lava_tools(const Pack& pack, CookedCount count);

}  // namespace tesselund::mobs_monster
