// The sand monster roams the desert at any hour: quick, but weak.
#include "tesselund/games5/default/mods/mobs_monster/mobs_monster.h"

namespace tesselund::mobs_monster {

using namespace mobs;

// Ground and drop are the same desert sand, and the egg shows its texture too, so a different sand
// has to be put in at all three places.
KindRecord sand_monster(const Pack& pack) {
    KindRecord kind{"sand_monster"};
    // Its walk of 1.5 and run of 4 are the fastest in this pack, and its damage of 1 is the
    // lowest. With floats off it sinks in water, where the water_damage of 3 wears it down. No
    // light_damage is given, in contrast to the dirt monster, which matters for a kind that meets
    // full daylight.
    kind.definition = {
        .type = MobType::monster,
        .attack_type = AttackType::dogfight,
        .hp_min = 4,
        .hp_max = 20,
        .damage = 1,
        .armor = 100,
        .textures = {{"mobs_sand_monster.png"}},
        .visual = Visual::mesh,
        .mesh = "mobs_sand_monster.b3d",
        .collisionbox = Box{-0.4, -1, -0.4, 0.4, 0.8, 0.4},
        .makes_footstep_sound = true,
        .view_range = 15,
        .reach = 2,
        .walk_velocity = 1.5,
        .run_velocity = 4,
        .fear_height = 4,
        .floats = false,
        .water_damage = 3,
        .lava_damage = 4,
        .drops = {{"default:desert_sand", 1, 3, 5}},
        .sounds = {.random = "mobs_sandmonster"},
        .animation = MobAnimation{.stand_start = 0,
                                  .stand_end = 39,
                                  .walk_start = 41,
                                  .walk_end = 72,
                                  .run_start = 74,
                                  .run_end = 105,
                                  .punch_start = 74,
                                  .punch_end = 105,
                                  .speed_normal = 15,
                                  .speed_run = 15},
        .pathfinding = Pathfinding::search,
    };
    // ANY_LIGHT together with the lack of a day_toggle is what opens the desert to it at noon as
    // well as at midnight. Up to 4 active ones are allowed, more than for any other kind in this
    // pack.
    kind.spawning = SpawnDefinition{
        .nodes = {"default:desert_sand"},
        .max_light = ANY_LIGHT,
        .chance = 7000,
        .active_object_count = 4,
    };
    kind.egg = {.description = pack.translate("Sand Monster"),
                .background = "default_desert_sand.png"};
    return kind;
}

}  // namespace tesselund::mobs_monster
