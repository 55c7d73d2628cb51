// The warthog, whose whole herd fights back, and its pork.
#include "tesselund/games5/default/mods/mobs_animal/mobs_animal.h"

namespace tesselund::mobs_animal {

using namespace mobs;

namespace {

// Both constants reach the game through the single right-click handler that feed_or_capture builds
// below, so the numbers for feeding and catching are changed here and not in the record.
constexpr Feeding FEEDING = {.feed_count = 8, .breed = true, .tame = true};
constexpr Capture CAPTURE = {.chance_net = 5, .chance_lasso = 50, .force_take = false};

}  // namespace

// Builds the record and returns it without registering it, which is left to the caller. The kind's
// own name is "pumba", and its texture and mesh follow that name; "Warthog" appears just in the
// egg's text.
KindRecord warthog(const Pack& pack) {
    KindRecord kind{"pumba"};
    // Punching reuses the walking frames 70 to 100, so a change to one range probably belongs in
    // the other as well. The dropped "mobs:pork_raw" is a plain string that has to match the name
    // registered in register_pork.
    kind.definition = {
        .type = MobType::animal,
        .attack_type = AttackType::dogfight,
        .on_rightclick = feed_or_capture(FEEDING, CAPTURE),
        .hp_min = 5,
        .hp_max = 15,
        .damage = 2,
        .armor = 200,
        .textures = {{"mobs_pumba.png"}},
        .visual = Visual::mesh,
        .mesh = "mobs_pumba.x",
        .collisionbox = Box{-0.4, -0.01, -0.4, 0.4, 1, 0.4},
        .makes_footstep_sound = true,
        .view_range = 10,
        .reach = 2,
        .walk_velocity = 2,
        .run_velocity = 3,
        .fear_height = 2,
        .water_damage = 1,
        .lava_damage = 5,
        .drops = {{"mobs:pork_raw", 1, 1, 3}},
        .sounds = {.random = "mobs_pig", .attack = "mobs_pig_angry"},
        .animation = MobAnimation{.stand_start = 25,
                                  .stand_end = 55,
                                  .walk_start = 70,
                                  .walk_end = 100,
                                  .punch_start = 70,
                                  .punch_end = 100,
                                  .speed_normal = 15},
        .follow = {"default:apple", "farming:potato"},
        .group_attack = true,
    };
    // Light has a floor of 10 and no real ceiling, which together with BY_DAY keeps the herd to
    // lit ground in daytime.
    kind.spawning = SpawnDefinition{
        .nodes = {"ethereal:mushroom_dirt", "default:dirt_with_dry_grass"},
        .min_light = 10,
        .max_light = ANY_LIGHT,
        .chance = 15000,
        .active_object_count = 3,
        .day_toggle = BY_DAY,
    };
    kind.egg = {.description = pack.translate("Warthog"), .background = "wool_pink.png"};
    return kind;
}

void register_pork(const Pack& pack) {
    pack.add_food({"mobs:pork_raw", "Raw Porkchop", "mobs_pork_raw.png", 4});
    pack.add_food({"mobs:pork_cooked", "Cooked Porkchop", "mobs_pork_cooked.png", 8});
    // The result comes first and the ingredient second. Both names are the ones added just above.
    pack.core.crafts.register_cooking("mobs:pork_cooked", "mobs:pork_raw", 5);
}

}  // namespace tesselund::mobs_animal
