// The tree monster drops from the treetops at night, and hunts animals too.
#include "tesselund/games5/default/mods/mobs_monster/mobs_monster.h"

namespace tesselund::mobs_monster {

using namespace mobs;

// Two of the three drops carry "ethereal" names. Whoever adds this kind should also call
// register_tree_monster_stand_ins, so that those names mean something when that module is absent.
KindRecord tree_monster(const Pack& pack) {
    KindRecord kind{"tree_monster"};
    // Fall damage is off because the monster appears on leaves and has to come down from there
    // unharmed. The attack_animals flag widens its prey beyond players. Light costs it 2, the same
    // as the dirt monster, so daylight is against it.
    kind.definition = {
        .type = MobType::monster,
        .attack_type = AttackType::dogfight,
        .hp_min = 7,
        .hp_max = 33,
        .damage = 2,
        .armor = 100,
        .textures = {{"mobs_tree_monster.png"}, {"mobs_tree_monster2.png"}},
        .visual = Visual::mesh,
        .mesh = "mobs_tree_monster.b3d",
        .collisionbox = Box{-0.4, -1, -0.4, 0.4, 0.8, 0.4},
        .makes_footstep_sound = true,
        .view_range = 15,
        .reach = 2,
        .walk_velocity = 1,
        .run_velocity = 3,
        .fall_damage = false,
        .light_damage = 2,
        .drops = {{"ethereal:tree_sapling", 3, 1, 2},
                  {"ethereal:jungle_tree_sapling", 3, 1, 2},
                  {"default:apple", 2, 1, 3}},
        .sounds = {.random = "mobs_treemonster"},
        .animation = MobAnimation{.stand_start = 0,
                                  .stand_end = 24,
                                  .walk_start = 25,
                                  .walk_end = 47,
                                  .run_start = 48,
                                  .run_end = 62,
                                  .punch_start = 48,
                                  .punch_end = 62,
                                  .speed_normal = 15,
                                  .speed_run = 15},
        .attack_animals = true,
        .blood_texture = "default_wood.png",
    };
    // The ground is foliage and not soil, so felled or leafless trees bring none. It has to be
    // night, and the light at most 7.
    kind.spawning = SpawnDefinition{
        .nodes = {"default:leaves", "default:jungleleaves"},
        .max_light = 7,
        .chance = 7000,
        .active_object_count = 3,
        .day_toggle = BY_NIGHT,
    };
    kind.egg = {.description = pack.translate("Tree Monster"),
                .background = "default_tree_top.png"};
    return kind;
}

// Asks whether the module is installed and does nothing if it is, so the real saplings keep their
// names.
void register_tree_monster_stand_ins(Core& core) {
    if (core.modules.is_installed("ethereal")) return;
    // The aliases point the drop names at base saplings, ordinary for ordinary and jungle for
    // jungle, and the drop list above needs no second version.
    core.items.register_alias("ethereal:tree_sapling", "default:sapling");
    core.items.register_alias("ethereal:jungle_tree_sapling", "default:junglesapling");
}

}  // namespace tesselund::mobs_monster
