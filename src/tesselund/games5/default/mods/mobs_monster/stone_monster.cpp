// The stone monster walks the dark below sea level.
#include "tesselund/games5/default/mods/mobs_monster/mobs_monster.h"

namespace tesselund::mobs_monster {

using namespace mobs;

// The mesh is shared with the dirt monster, which repeats these frame ranges, so both records have
// to change when the model is retimed.
KindRecord stone_monster(const Pack& pack) {
    KindRecord kind{"stone_monster"};
    // No light_damage or water_damage is set here, so those rest on the defaults, while lava is
    // given a mild 1. With floats off the monster sinks in liquid. Its two textures are
    // alternative looks for the same body. Running and punching share frames 40 to 63.
    kind.definition = {
        .type = MobType::monster,
        .attack_type = AttackType::dogfight,
        .hp_min = 12,
        .hp_max = 35,
        .damage = 3,
        .armor = 80,
        .textures = {{"mobs_stone_monster.png"}, {"mobs_stone_monster2.png"}},
        .visual = Visual::mesh,
        .mesh = "mobs_stone_monster.b3d",
        .collisionbox = Box{-0.4, -1, -0.4, 0.4, 0.9, 0.4},
        .makes_footstep_sound = true,
        .view_range = 10,
        .reach = 2,
        .walk_velocity = 1,
        .run_velocity = 2,
        .floats = false,
        .lava_damage = 1,
        .drops = {{"default:torch", 2, 3, 5},
                  {"default:iron_lump", 5, 1, 2},
                  {"default:coal_lump", 3, 1, 3}},
        .sounds = {.random = "mobs_stonemonster"},
        .animation = MobAnimation{.stand_start = 0,
                                  .stand_end = 14,
                                  .walk_start = 15,
                                  .walk_end = 38,
                                  .run_start = 40,
                                  .run_end = 63,
                                  .punch_start = 40,
                                  .punch_end = 63,
                                  .speed_normal = 15,
                                  .speed_run = 15},
        .pathfinding = Pathfinding::search,
    };
    // A ceiling of 0 is what keeps it below the surface, because stone also lies open on
    // mountains. Light above 7 rules a place out, so lit tunnels stay free of new ones.
    kind.spawning = SpawnDefinition{
        .nodes = {"default:stone", "default:desert_stone"},
        .max_light = 7,
        .chance = 7000,
        .active_object_count = 3,
        .max_height = 0,
    };
    kind.egg = {.description = pack.translate("Stone Monster"), .background = "default_stone.png"};
    return kind;
}

}  // namespace tesselund::mobs_monster
