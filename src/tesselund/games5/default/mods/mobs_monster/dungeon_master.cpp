// The dungeon master lives deep down, and takes turns at throwing fireballs and closing in.
#include "tesselund/games5/default/mods/mobs_monster/mobs_monster.h"

namespace tesselund::mobs_monster {

using namespace mobs;

namespace {

// Handles a fireball that meets a node: a fiery explosion of radius 1 around the point of impact.
// The node itself makes no difference, so its parameter has no name and is there to fit the
// hit_node signature.
void burn_hole(Projectile& fireball, Position pos, NodeRecord) {
    fireball.mobs.explosion(pos, {.radius = 1, .fire = true});
}

}  // namespace

// The record refers to its fireball by name alone, so whoever adds this kind must also call
// register_fireball. Both sides get the name from pack.name_of("fireball"), which keeps them
// equal.
KindRecord dungeon_master(const Pack& pack) {
    KindRecord kind{"dungeon_master"};
    // With dogshoot the monster needs both sets of values: reach and damage serve the close fight,
    // while arrow and the shoot_ fields serve the throwing. It begins in the shooting mode. Punch
    // and shot are drawn with the same frames, 36 to 48. Each inner list of textures is one
    // complete look.
    kind.definition = {
        .type = MobType::monster,
        .attack_type = AttackType::dogshoot,
        .hp_min = 12,
        .hp_max = 35,
        .damage = 4,
        .armor = 60,
        .textures = {{"mobs_dungeon_master.png"},
                     {"mobs_dungeon_master2.png"},
                     {"mobs_dungeon_master3.png"}},
        .visual = Visual::mesh,
        .mesh = "mobs_dungeon_master.b3d",
        .collisionbox = Box{-0.7, -1, -0.7, 0.7, 1.6, 0.7},
        .makes_footstep_sound = true,
        .view_range = 15,
        .reach = 3,
        .walk_velocity = 1,
        .run_velocity = 3,
        .fear_height = 3,
        .water_damage = 1,
        .lava_damage = 1,
        .drops = {{"default:mese_crystal_fragment", 1, 1, 3},
                  {"default:diamond", 4, 1, 1},
                  {"default:mese_crystal", 2, 1, 2},
                  {"default:diamondblock", 30, 1, 1}},
        .sounds = {.random = "mobs_dungeonmaster", .shoot_attack = "mobs_fireball"},
        .animation = MobAnimation{.stand_start = 0,
                                  .stand_end = 19,
                                  .walk_start = 20,
                                  .walk_end = 35,
                                  .punch_start = 36,
                                  .punch_end = 48,
                                  .shoot_start = 36,
                                  .shoot_end = 48,
                                  .speed_normal = 15,
                                  .speed_run = 15},
        .arrow = pack.name_of("fireball"),
        .shoot_interval = 2.5,
        .shoot_offset = 1,
        .dogshoot_switch = DogshootMode::shoot,
        .dogshoot_count_max = 10,
    };
    // The ceiling of -70 is the deepest in this pack; the mese monster follows at -20 and the
    // oerkki at -10.
    kind.spawning = SpawnDefinition{
        .nodes = {"default:stone"},
        .max_light = 7,
        .chance = 7000,
        .active_object_count = 2,
        .max_height = -70,
    };
    kind.egg = {.description = pack.translate("Dungeon Master"),
                .background = "fire_basic_flame.png",
                .no_creative = true};
    return kind;
}

// A direct hit punches players and mobs alike with 8, twice the 4 of the monster's own blow. Fire
// comes from burn_hole, so it takes a node to set it off.
void register_fireball(const Pack& pack) {
    ArrowDefinition fireball = {
        .textures = {"mobs_fireball.png"},
        .velocity = 6,
        .hit_player = punch_on_hit(8),
        .hit_mob = punch_on_hit(8),
        .hit_node = burn_hole,
    };
    // The definition is moved away here, so nothing may read fireball after this call.
    pack.mobs.register_arrow(pack.name_of("fireball"), std::move(fireball));
}

}  // namespace tesselund::mobs_monster
