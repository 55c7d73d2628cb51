// The bunny is harmless until somebody hands it a lava orb.
#include "tesselund/games5/default/mods/mobs_animal/mobs_animal.h"

namespace tesselund::mobs_animal {

using namespace mobs;

namespace {

// Far above its `hp_max`, to which the first wound brings it back.
constexpr int EVIL_HEALTH = 20;

void turn_evil(MobEntity& bunny) {
    // Its own, so that it comes back from storage as it went and its young look like bunnies.
    bunny.own_texture = {"mobs_bunny_evil.png"};
    bunny.update_look();
    bunny.type = MobType::monster;
    // With `old_health` left behind, the next death check would take the change for a wound.
    bunny.health = bunny.old_health = EVIL_HEALTH;
    bunny.object.set_hp(EVIL_HEALTH);
}

void on_rightclick(MobEntity& bunny, ObjectRef clicker) {
    if (bunny.mobs.feed_tame(bunny, clicker, {.feed_count = 4, .breed = true, .tame = true}))
        return;
    if (clicker.get_wielded_item().name() == "mobs:lava_orb") {
        bunny.mobs.use_up_wielded(clicker);
        turn_evil(bunny);
        return;
    }
    bunny.mobs.capture_mob(
        bunny, clicker,
        {.chance_hand = 30, .chance_net = 50, .chance_lasso = 80, .force_take = false});
}

}  // namespace

KindRecord bunny(const Pack& pack) {
    KindRecord kind{"bunny"};
    kind.definition = {
        .type = MobType::animal,
        .attack_type = AttackType::dogfight,
        .on_rightclick = on_rightclick,
        .hp_min = 1,
        .hp_max = 4,
        .damage = 5,
        .armor = 200,
        .textures = {{"mobs_bunny_grey.png"}, {"mobs_bunny_brown.png"}, {"mobs_bunny_white.png"}},
        .visual = Visual::mesh,
        .mesh = "mobs_bunny.b3d",
        .collisionbox = Box{-0.268, -0.5, -0.268, 0.268, 0.167, 0.268},
        .drawtype = "front",
        .view_range = 8,
        .reach = 1,
        .walk_velocity = 1,
        .run_velocity = 2,
        .fear_height = 2,
        .water_damage = 1,
        .lava_damage = 4,
        .drops = {{"mobs:meat_raw", 1, 1, 1}},
        .animation = MobAnimation{.stand_start = 1,
                                  .stand_end = 15,
                                  .walk_start = 16,
                                  .walk_end = 24,
                                  .punch_start = 16,
                                  .punch_end = 24,
                                  .speed_normal = 15},
        .follow = {"farming:carrot", "farming_plus:carrot_item"},
        .passive = true,
        .runaway = true,
        .replace_rate = 10,
        .replace_what = {"farming:carrot_7", "farming:carrot_8", "farming_plus:carrot"},
        .replace_with = "air",
    };
    kind.spawning = SpawnDefinition{
        .nodes = {"default:dirt_with_grass", "ethereal:prairie_dirt"},
        .min_light = 10,
        .max_light = ANY_LIGHT,
        .chance = 15000,
        .active_object_count = 2,
        .day_toggle = BY_DAY,
    };
    kind.egg = {.description = pack.translate("Bunny"),
                .background = "mobs_bunny_inv.png",
                .addegg = false};
    return kind;
}

}  // namespace tesselund::mobs_animal
