// The mese monster never closes in: it shoots splinters of itself.
#include "tesselund/games5/default/mods/mobs_monster/mobs_monster.h"

namespace tesselund::mobs_monster {

using namespace mobs;

// The record names its arrow through pack.name_of, just as register_mese_arrow does, and adding
// the kind does not register the arrow.
KindRecord mese_monster(const Pack& pack) {
    KindRecord kind{"mese_monster"};
    // No reach is given because the attack is pure shooting: what a victim feels is the arrow's 2,
    // not a blow. At an interval of 0.5 it shoots five times as often as the dungeon master with
    // 2.5. The stepheight of 2.1 takes it up ledges two nodes high. Its box runs from -1.5 to 0.5,
    // so it is two nodes tall with most of the body below its position.
    kind.definition = {
        .type = MobType::monster,
        .attack_type = AttackType::shoot,
        .hp_min = 10,
        .hp_max = 25,
        .damage = 3,
        .armor = 80,
        .textures = {{"ovrin_mese_monster.png"}},
        .visual = Visual::mesh,
        .mesh = "ovrin_mese_monster.x",
        .collisionbox = Box{-0.5, -1.5, -0.5, 0.5, 0.5, 0.5},
        .stepheight = 2.1,
        .view_range = 10,
        .walk_velocity = 0.5,
        .run_velocity = 2,
        .jump_height = 8,
        .fall_damage = false,
        .fall_speed = -6,
        .water_damage = 1,
        .lava_damage = 1,
        .drops = {{"default:mese_crystal", 9, 1, 3}, {"default:mese_crystal_fragment", 1, 1, 9}},
        .sounds = {.random = "mobs_mesemonster"},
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
        .blood_texture = "default_mese_crystal_fragment.png",
        .arrow = pack.name_of("mese_arrow"),
        .shoot_interval = 0.5,
        .shoot_offset = 2,
    };
    // Plain stone is common, so it is the ceiling of -20 and the light limit of 7 that keep this
    // kind to dark places underground.
    kind.spawning = SpawnDefinition{
        .nodes = {"default:stone"},
        .max_light = 7,
        .chance = 5000,
        .active_object_count = 2,
        .max_height = -20,
    };
    kind.egg = {.description = pack.translate("Mese Monster"),
                .background = "default_mese_block.png"};
    return kind;
}

// The splinter is drawn with the fragment's item texture at half size. Players and mobs take the
// same hit of 2, against 8 for the fireball at the same velocity of 6.
void register_mese_arrow(const Pack& pack) {
    ArrowDefinition arrow = {
        .visual_size = {0.5, 0.5},
        .textures = {"default_mese_crystal_fragment.png"},
        .velocity = 6,
        .hit_player = punch_on_hit(2),
        .hit_mob = punch_on_hit(2),
        // Without this it would fly through walls.
        .hit_node = [](Projectile&, Position, NodeRecord) {},
    };
    pack.mobs.register_arrow(pack.name_of("mese_arrow"), std::move(arrow));
}

// Takes the core and not the pack, as both names belong to the base game and nothing here is
// translated.
void register_crystal_recipe(Core& core) {
    // The row is used three times, so nine fragments make one crystal.
    const Texts row(3, "default:mese_crystal_fragment");
    core.crafts.register_shaped("default:mese_crystal", {row, row, row});
}

}  // namespace tesselund::mobs_monster
