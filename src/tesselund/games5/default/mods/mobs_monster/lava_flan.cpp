// The lava flan floats on lava lakes, and dies in flames.
#include "tesselund/builtin/game/building_site.h"
#include "tesselund/games5/default/mods/mobs_monster/mobs_monster.h"

namespace tesselund::mobs_monster {

using namespace mobs;

namespace {

// The "fire" module is an optional dependency, so this node may not exist and is looked up before
// use.
constexpr std::string_view FLAME = "fire:basic_flame";

// Runs when the flan dies. The burst of particles is shown even if leave_flame found no room for a
// flame.
void burst_into_flames(MobEntity& flan, Position pos) {
    leave_flame(flan, pos);
    effect(flan.core, pos, 20, "fire_basic_flame.png");
}

}  // namespace

// Usable by itself, without the burst of particles, which is why it stands apart from the death
// handler above.
void leave_flame(MobEntity& flan, Position pos) {
    Core& core = flan.core;
    const Cell cell = nearest_cell(pos);
    // Both tests must pass. Without the first, a game lacking the fire node would be asked to
    // place it; without the second, the flame would replace whatever already fills the cell. If
    // either fails, nothing is placed and nothing is reported.
    if (core.items.find_node(FLAME) && builtin::can_build_into(core, cell)) {
        core.world.set_node(cell, FLAME);
    }
}

KindRecord lava_flan(const Pack& pack) {
    KindRecord kind{"lava_flan"};
    // No lava_damage is given, so how the flan fares on its own lava rests on the default of the
    // definition. Water is set to hurt it with 5. The orb it drops is registered by
    // register_lava_tools.
    kind.definition = {
        .type = MobType::monster,
        .attack_type = AttackType::dogfight,
        .on_die = burst_into_flames,
        .hp_min = 10,
        .hp_max = 35,
        .damage = 3,
        .armor = 80,
        .textures = {{"ovrin_lava_flan.png"}, {"ovrin_lava_flan2.png"}, {"ovrin_lava_flan3.png"}},
        .visual = Visual::mesh,
        .mesh = "ovrin_lava_flan.x",
        .collisionbox = Box{-0.5, -0.5, -0.5, 0.5, 1.5, 0.5},
        .view_range = 10,
        .reach = 2,
        .walk_velocity = 0.5,
        .run_velocity = 2,
        .water_damage = 5,
        .drops = {{"mobs:lava_orb", 15, 1, 1}},
        .sounds = {.random = "mobs_lavaflan", .war_cry = "mobs_lavaflan"},
        .animation = MobAnimation{.stand_start = 0,
                                  .stand_end = 8,
                                  .walk_start = 10,
                                  .walk_end = 18,
                                  .run_start = 20,
                                  .run_end = 28,
                                  .punch_start = 20,
                                  .punch_end = 28,
                                  .speed_normal = 15,
                                  .speed_run = 15},
        .blood_texture = "fire_basic_flame.png",
    };
    // Lava glows, so the limit of 7 used for the cave monsters would shut the flan out of its own
    // spawning ground; 15 lets it in.
    kind.spawning = SpawnDefinition{
        .nodes = {"default:lava_source"},
        .max_light = 15,
        .chance = 1000,
        .active_object_count = 3,
        .max_height = 0,
    };
    kind.egg = {.description = pack.translate("Lava Flan"), .background = "default_lava.png"};
    return kind;
}

}  // namespace tesselund::mobs_monster
