// The cow gives milk once, and again when it has grazed or been fed.
#include "tesselund/games5/default/mods/mobs_animal/mobs_animal.h"

namespace tesselund::mobs_animal {

using namespace mobs;

namespace {

// Serves both for recognising the bucket in the hand and for taking it from the inventory, so the
// two cannot come to differ.
constexpr std::string_view EMPTY_BUCKET = "bucket:bucket_empty";

// Swaps one empty bucket for a full one and sets `gotten`, which blocks the next milking. Both
// refusals come before the inventory is touched, so a calf or a cow already milked costs the
// player no bucket.
void milk(const Pack& pack, MobEntity& cow, ObjectRef milker) {
    Core& core = pack.core;
    if (cow.child) return;
    if (cow.gotten) return pack.tell(milker, "Cow already milked!");
    // The empty bucket goes first. If it was the last of its stack, its slot is free for the milk,
    // which otherwise might find no room.
    milker.get_inventory().remove_item("main", core.items.stack(EMPTY_BUCKET));
    give_or_drop(core, milker, core.items.stack("mobs:bucket_milk"),
                 cow.object.get_pos().above(0.5));
    cow.gotten = true;
}

// The order matters: a click that counts as feeding ends here, then an empty bucket means milking,
// and anything else in the hand becomes an attempt at capture.
void on_rightclick(const Pack& pack, MobEntity& cow, ObjectRef clicker) {
    if (cow.mobs.feed_tame(cow, clicker, {.feed_count = 8, .breed = true, .tame = true})) return;
    if (clicker.get_wielded_item().name() == EMPTY_BUCKET) {
        milk(pack, cow, clicker);
        return;
    }
    // No chance is given for the bare hand, so it stays at the default. The lasso, at 60, does far
    // better than the net, at 5.
    cow.mobs.capture_mob(cow, clicker, {.chance_net = 5, .chance_lasso = 60, .force_take = false});
}

}  // namespace

KindRecord cow(const Pack& pack) {
    KindRecord kind{"cow"};
    // The handler holds its own copy of the pack, bound in front of the arguments that the
    // framework passes. Unlike the chicken and the kitten, the cow is not marked passive, and it
    // has an attack with damage 4 and reach 2.
    kind.definition = {
        .type = MobType::animal,
        .attack_type = AttackType::dogfight,
        .on_rightclick = std::bind_front(on_rightclick, pack),
        .hp_min = 5,
        .hp_max = 20,
        .damage = 4,
        .armor = 200,
        .textures = {{"mobs_cow.png"}, {"mobs_cow2.png"}},
        .visual = Visual::mesh,
        .mesh = "mobs_cow.x",
        .collisionbox = Box{-0.4, -0.01, -0.4, 0.4, 1, 0.4},
        .makes_footstep_sound = true,
        .view_range = 7,
        .reach = 2,
        .walk_velocity = 1,
        .run_velocity = 2,
        .fear_height = 2,
        .water_damage = 1,
        .lava_damage = 5,
        .drops = {{"mobs:meat_raw", 1, 1, 3}, {"mobs:leather", 1, 1, 2}},
        .sounds = {.random = "mobs_cow"},
        .animation = MobAnimation{.stand_start = 0,
                                  .stand_end = 30,
                                  .walk_start = 35,
                                  .walk_end = 65,
                                  .run_start = 105,
                                  .run_end = 135,
                                  .punch_start = 70,
                                  .punch_end = 100,
                                  .speed_normal = 15,
                                  .speed_run = 15},
        .follow = {"farming:wheat"},
        .replace_rate = 10,
        .replace_what = pasture(),
        .replace_with = "air",
    };
    kind.spawning = SpawnDefinition{
        .nodes = {"default:dirt_with_grass", "ethereal:green_dirt"},
        .min_light = 10,
        .max_light = ANY_LIGHT,
        .chance = 15000,
        .active_object_count = 3,
        .day_toggle = BY_DAY,
    };
    kind.egg = {.description = pack.translate("Cow"), .background = "default_grass.png"};
    return kind;
}

// Shared with the sheep, so a change here alters what both of them eat. Both put air in place of
// what they graze. Shorter grass and unripe wheat are not listed and stay standing.
Texts pasture() {
    return {"default:grass_3", "default:grass_4", "default:grass_5", "farming:wheat_8"};
}

}  // namespace tesselund::mobs_animal
