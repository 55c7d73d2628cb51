// The dirt monster rises from the grass at night, and withers in daylight.
#include "tesselund/games5/default/mods/mobs_monster/mobs_monster.h"

namespace tesselund::mobs_monster {

using namespace mobs;

// Returns a finished record and registers nothing. The body is the stone monster's mesh under a
// texture of its own, so the frame ranges here equal those in stone_monster(), and an edit to that
// model has to be followed in both places.
KindRecord dirt_monster(const Pack& pack) {
    KindRecord kind{"dirt_monster"};
    // Running and punching share frames 40 to 63 at the same speed of 15. The light_damage of 2 is
    // what wears the monster down once the night that brought it is over.
    kind.definition = {
        .type = MobType::monster,
        .attack_type = AttackType::dogfight,
        .hp_min = 3,
        .hp_max = 27,
        .damage = 2,
        .armor = 100,
        .textures = {{"mobs_dirt_monster.png"}},
        .visual = Visual::mesh,
        .mesh = "mobs_stone_monster.b3d",
        .collisionbox = Box{-0.4, -1, -0.4, 0.4, 0.8, 0.4},
        .makes_footstep_sound = true,
        .view_range = 15,
        .reach = 2,
        .walk_velocity = 1,
        .run_velocity = 3,
        .fear_height = 4,
        .light_damage = 2,
        .water_damage = 1,
        .lava_damage = 5,
        .drops = {{"default:dirt", 1, 3, 5}},
        .sounds = {.random = "mobs_dirtmonster"},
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
        .blood_texture = "default_dirt.png",
        .pathfinding = Pathfinding::search,
    };
    // Darkness is asked for twice: a light of at most 7, and the night. The second ground node
    // comes from "ethereal", which is an optional module, so without it grass is the ground that
    // counts.
    kind.spawning = SpawnDefinition{
        .nodes = {"default:dirt_with_grass", "ethereal:gray_dirt"},
        .max_light = 7,
        .chance = 7000,
        .active_object_count = 3,
        .day_toggle = BY_NIGHT,
    };
    kind.egg = {.description = pack.translate("Dirt Monster"), .background = "default_dirt.png"};
    return kind;
}

}  // namespace tesselund::mobs_monster
