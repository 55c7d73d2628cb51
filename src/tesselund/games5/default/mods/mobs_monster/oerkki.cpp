// The oerkki haunts caves and eats their torches. Wood cannot hurt it, and gold heals it.
#include "tesselund/games5/default/mods/mobs_monster/mobs_monster.h"

namespace tesselund::mobs_monster {

using namespace mobs;

// Returns the record for the caller to add. It needs no companion registration, since what it
// drops and eats are base nodes.
KindRecord oerkki(const Pack& pack) {
    KindRecord kind{"oerkki"};
    // Each immune_to entry pairs an item with the damage it does in place of its usual one: 0
    // cancels the blow, and -10 gives health back. The replace_ fields turn a torch into air,
    // looked for one node below the position, which is level with the bottom of the box at -1.
    // Eating torches also takes away light, and light hurts this kind.
    kind.definition = {
        .type = MobType::monster,
        .attack_type = AttackType::dogfight,
        .hp_min = 8,
        .hp_max = 34,
        .damage = 4,
        .armor = 100,
        .textures = {{"mobs_oerkki.png"}, {"mobs_oerkki2.png"}},
        .visual = Visual::mesh,
        .mesh = "mobs_oerkki.b3d",
        .collisionbox = Box{-0.4, -1, -0.4, 0.4, 0.9, 0.4},
        .view_range = 10,
        .reach = 2,
        .walk_velocity = 1,
        .run_velocity = 3,
        .fear_height = 4,
        .light_damage = 1,
        .water_damage = 2,
        .lava_damage = 4,
        .drops = {{"default:obsidian", 3, 1, 2}},
        .sounds = {.random = "mobs_oerkki"},
        .animation = MobAnimation{.stand_start = 0,
                                  .stand_end = 23,
                                  .walk_start = 24,
                                  .walk_end = 36,
                                  .run_start = 37,
                                  .run_end = 49,
                                  .punch_start = 37,
                                  .punch_end = 49,
                                  .speed_normal = 15,
                                  .speed_run = 15},
        .immune_to = {{"default:sword_wood", 0}, {"default:gold_lump", -10}},
        .pathfinding = Pathfinding::search,
        .replace_rate = 5,
        .replace_what = {"default:torch"},
        .replace_with = "air",
        .replace_offset = -1,
    };
    // There is no day_toggle, so day and night are treated alike; depth and a light of at most 7
    // do the choosing.
    kind.spawning = SpawnDefinition{
        .nodes = {"default:stone"},
        .max_light = 7,
        .chance = 7000,
        .active_object_count = 3,
        .max_height = -10,
    };
    kind.egg = {.description = pack.translate("Oerkki"), .background = "default_obsidian.png"};
    return kind;
}

}  // namespace tesselund::mobs_monster
