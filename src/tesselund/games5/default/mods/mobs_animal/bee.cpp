// The bee. Anybody may catch one, and three make a hive.
#include "tesselund/games5/default/mods/mobs_animal/mobs_animal.h"

namespace tesselund::mobs_animal {

using namespace mobs;

namespace {

// Goes straight to the capture, with no attempt to feed or tame first. That fits the record below,
// which lists nothing that a bee would follow. A net is given 80 against 25 for the bare hand, and
// the lasso is left at its default.
void on_rightclick(MobEntity& bee, ObjectRef clicker) {
    bee.mobs.capture_mob(bee, clicker, {.chance_hand = 25, .chance_net = 80, .force_take = true});
}

}  // namespace

KindRecord bee(const Pack& pack) {
    KindRecord kind{"bee"};
    // Fields that are not named here keep the defaults of the definition. A bee sinks slowly and
    // takes no damage from a fall.
    kind.definition = {
        .type = MobType::animal,
        .on_rightclick = on_rightclick,
        .hp_min = 1,
        .hp_max = 2,
        .armor = 200,
        .textures = {{"mobs_bee.png"}},
        .visual = Visual::mesh,
        .mesh = "mobs_bee.x",
        .collisionbox = Box{-0.2, -0.01, -0.2, 0.2, 0.2, 0.2},
        .walk_velocity = 1,
        .fall_damage = false,
        .fall_speed = -3,
        .water_damage = 2,
        .lava_damage = 2,
        .drops = {{"mobs:honey", 2, 1, 2}},
        .sounds = {.random = "mobs_bee"},
        .animation = MobAnimation{.stand_start = 0,
                                  .stand_end = 30,
                                  .walk_start = 35,
                                  .walk_end = 65,
                                  .speed_normal = 15},
        .passive = true,
    };
    // Bees appear at the same group of nodes that a beehive counts around itself, so a good place
    // for a hive is also one where bees turn up.
    kind.spawning = SpawnDefinition{
        .nodes = {"group:flower"},
        .min_light = 10,
        .max_light = ANY_LIGHT,
        .chance = 9000,
        .active_object_count = 2,
        .day_toggle = BY_DAY,
    };
    kind.egg = {
        .description = pack.translate("Bee"), .background = "mobs_bee_inv.png", .addegg = false};
    return kind;
}

}  // namespace tesselund::mobs_animal
