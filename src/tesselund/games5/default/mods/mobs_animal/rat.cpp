// The rat lives in lit caves. It drops nothing: catch it, and cook it whole.
#include "tesselund/games5/default/mods/mobs_animal/mobs_animal.h"

namespace tesselund::mobs_animal {

using namespace mobs;

namespace {

// As with the bee, a click is always an attempt at capture, since a rat is never fed. The net, at
// 80, is much surer than the hand, at 25.
void on_rightclick(MobEntity& rat, ObjectRef clicker) {
    rat.mobs.capture_mob(rat, clicker, {.chance_hand = 25, .chance_net = 80, .force_take = true});
}

}  // namespace

KindRecord rat(const Pack& pack) {
    KindRecord kind{"rat"};
    // The collision box is 0.4 wide and 0.2 high and lies wholly below the object's position, from
    // -1 to -0.8. Whatever works from that position is thus above the visible rat.
    kind.definition = {
        .type = MobType::animal,
        .on_rightclick = on_rightclick,
        .hp_min = 1,
        .hp_max = 4,
        .armor = 200,
        .textures = {{"mobs_rat.png"}, {"mobs_rat2.png"}},
        .visual = Visual::mesh,
        .mesh = "mobs_rat.b3d",
        .collisionbox = Box{-0.2, -1, -0.2, 0.2, -0.8, 0.2},
        .walk_velocity = 1,
        .run_velocity = 2,
        .fear_height = 2,
        .lava_damage = 4,
        .sounds = {.random = "mobs_rat"},
        .passive = true,
        .runaway = true,
    };
    // Stone at height 0 or lower, with light from 5 up, is enough. No time of day is set, unlike
    // for the animals of the meadow.
    kind.spawning = SpawnDefinition{
        .nodes = {"default:stone"},
        .min_light = 5,
        .max_light = ANY_LIGHT,
        .chance = 15000,
        .active_object_count = 2,
        .max_height = 0,
    };
    kind.egg = {.description = pack.translate("Rat"),
                .background = "mobs_rat_inventory.png",
                .addegg = false};
    return kind;
}

void register_cooked_rat(const Pack& pack) {
    pack.add_food({"mobs:rat_cooked", "Cooked Rat", "mobs_cooked_rat.png", 3});
    // The raw rat is asked for by its fixed name, whichever pack is passed in.
    pack.core.crafts.register_cooking("mobs:rat_cooked", "mobs:rat", 5);
}

}  // namespace tesselund::mobs_animal
