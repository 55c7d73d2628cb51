// The chicken and its meat.
#include "tesselund/games5/default/mods/mobs_animal/mobs_animal.h"

namespace tesselund::mobs_animal {

using namespace mobs;

namespace {

// A chance and not a counter: lay_eggs draws anew at each call, so an adult lays once in 5000
// calls on average, but two eggs may also follow closely.
constexpr int STEPS_PER_EGG = 5000;
// The right-click handler is built from these two constants, where the cow and the sheep need a
// function of their own for milk and wool.
constexpr Feeding FEEDING = {.feed_count = 8, .breed = true, .tame = true};
constexpr Capture CAPTURE = {
    .chance_hand = 30, .chance_net = 50, .chance_lasso = 80, .force_take = false};

// The mesh has nine texture slots.
Texts plumage(const std::string& texture) {
    // One picture is repeated for all nine slots. Each entry of `textures` is therefore a complete
    // set of nine, and the outer list holds the different looks, here a plain and a black one.
    return Texts(9, texture);
}

}  // namespace

// Only describes the chicken. Nothing is registered until the caller passes the record to the
// pack, which leaves room to change fields first, as the older mod does with some of its kinds.
KindRecord chicken(const Pack& pack) {
    KindRecord kind{"chicken"};
    // The chick's texture is repeated nine times as well, since no separate mesh is named for the
    // young.
    kind.definition = {
        .type = MobType::animal,
        .do_custom = lay_eggs(STEPS_PER_EGG),
        .on_rightclick = feed_or_capture(FEEDING, CAPTURE),
        .hp_min = 5,
        .hp_max = 10,
        .armor = 200,
        .textures = {plumage("mobs_chicken.png"), plumage("mobs_chicken_black.png")},
        .child_texture = {plumage("mobs_chick.png")},
        .visual = Visual::mesh,
        .mesh = "mobs_chicken.x",
        .collisionbox = Box{-0.3, -0.75, -0.3, 0.3, 0.1, 0.3},
        .makes_footstep_sound = true,
        .view_range = 5,
        .walk_velocity = 1,
        .run_velocity = 3,
        .fear_height = 5,
        .fall_damage = false,
        .fall_speed = -8,
        .water_damage = 1,
        .lava_damage = 5,
        .drops = {{"mobs:chicken_raw", 1, 2, 2}},
        .sounds = {.random = "mobs_chicken"},
        .animation = MobAnimation{.stand_start = 0,
                                  .stand_end = 1,
                                  .walk_start = 20,
                                  .walk_end = 40,
                                  .speed_normal = 15},
        .follow = {"farming:seed_wheat", "farming:seed_cotton"},
        .passive = true,
        .runaway = true,
    };
    kind.spawning = SpawnDefinition{
        .nodes = {"default:dirt_with_grass", "ethereal:bamboo_dirt"},
        .min_light = 10,
        .max_light = ANY_LIGHT,
        .chance = 15000,
        .active_object_count = 2,
        .day_toggle = BY_DAY,
    };
    kind.egg = {.description = pack.translate("Chicken"),
                .background = "mobs_chicken_inv.png",
                .addegg = false};
    return kind;
}

void register_poultry(const Pack& pack) {
    pack.add_food({"mobs:chicken_raw", "Raw Chicken", "mobs_chicken_raw.png", 2});
    pack.add_food({"mobs:chicken_cooked", "Cooked Chicken", "mobs_chicken_cooked.png", 6});
    // The recipe names both foods registered above. No third argument is given, unlike for the
    // rat, so the default applies.
    pack.core.crafts.register_cooking("mobs:chicken_cooked", "mobs:chicken_raw");
}

}  // namespace tesselund::mobs_animal
