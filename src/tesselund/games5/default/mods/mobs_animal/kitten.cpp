// The kitten is won over with rats and fish.
#include "tesselund/games5/default/mods/mobs_animal/mobs_animal.h"

namespace tesselund::mobs_animal {

using namespace mobs;

namespace {

// Half of the eight feedings that the chicken, cow and sheep ask for.
constexpr Feeding FEEDING = {.feed_count = 4, .breed = true, .tame = true};
// A net does no better here than the bare hand, both at 50, and only the lasso improves on them.
constexpr Capture CAPTURE = {
    .chance_hand = 50, .chance_net = 50, .chance_lasso = 90, .force_take = false};

}  // namespace

KindRecord kitten(const Pack& pack) {
    KindRecord kind{"kitten"};
    // The mesh is drawn at half size, but the collision box is stated separately and has to be
    // adjusted by itself. The walk comes first in this mesh: frames 0 to 96, a little over two
    // seconds at 42 frames a second. The rat in `follow` is asked of the pack, because its prefix
    // differs between the older mod and this one, while the fish belong to other modules and have
    // fixed names.
    kind.definition = {
        .type = MobType::animal,
        .on_rightclick = feed_or_capture(FEEDING, CAPTURE),
        .hp_min = 5,
        .hp_max = 10,
        .armor = 200,
        .textures = {{"mobs_kitten_striped.png"},
                     {"mobs_kitten_splotchy.png"},
                     {"mobs_kitten_ginger.png"},
                     {"mobs_kitten_sandy.png"}},
        .visual = Visual::mesh,
        .mesh = "mobs_kitten.b3d",
        .visual_size = {0.5, 0.5},
        .collisionbox = Box{-0.3, -0.3, -0.3, 0.3, 0.1, 0.3},
        .view_range = 8,
        .walk_velocity = 0.6,
        .run_velocity = 2,
        .jump = false,
        .fear_height = 3,
        .water_damage = 1,
        .lava_damage = 5,
        .drops = {{"farming:string", 1, 1, 1}},
        .sounds = {.random = "mobs_kitten"},
        .animation = MobAnimation{.stand_start = 97,
                                  .stand_end = 192,
                                  .walk_start = 0,
                                  .walk_end = 96,
                                  .speed_normal = 42},
        .follow = {pack.name_of("rat"), "ethereal:fish_raw", "mobs_fish:clownfish",
                   "mobs_fish:tropical"},
        .passive = true,
        .runaway = true,
    };
    // Pickier and rarer than the chicken or the bunny: it wants light of at least 12 instead of
    // 10, and appears with one chance in 22000 instead of 15000.
    kind.spawning = SpawnDefinition{
        .nodes = {"default:dirt_with_grass", "ethereal:grove_dirt"},
        .min_light = 12,
        .max_light = ANY_LIGHT,
        .chance = 22000,
        .active_object_count = 2,
        .day_toggle = BY_DAY,
    };
    kind.egg = {.description = pack.translate("Kitten"),
                .background = "mobs_kitten_inv.png",
                .addegg = false};
    return kind;
}

}  // namespace tesselund::mobs_animal
