// The spider keeps the peace by day, unless somebody strikes a creature near it.
#include "tesselund/games5/default/mods/default/default.h"
#include "tesselund/games5/default/mods/mobs_monster/mobs_monster.h"

namespace tesselund::mobs_monster {

using namespace mobs;

// Both drops come from optional modules, "farming" and "ethereal". For the spike there is a
// replacement, so the caller should run register_spider_stand_ins along with adding this kind.
KindRecord spider(const Pack& pack) {
    KindRecord kind{"spider"};
    // The two flags at the end work together: docile_by_day holds the spider back in daylight, and
    // group_attack brings it in when a creature nearby is struck. Standing uses the single frame
    // 1, so an idle spider is motionless.
    kind.definition = {
        .type = MobType::monster,
        .attack_type = AttackType::dogfight,
        .hp_min = 20,
        .hp_max = 40,
        .damage = 3,
        .armor = 200,
        .textures = {{"mobs_spider.png"}},
        .visual = Visual::mesh,
        .mesh = "mobs_spider.x",
        .visual_size = {7, 7},
        .collisionbox = Box{-0.9, -0.01, -0.7, 0.7, 0.6, 0.7},
        .view_range = 15,
        .reach = 2,
        .walk_velocity = 1,
        .run_velocity = 3,
        .floats = false,
        .water_damage = 5,
        .lava_damage = 5,
        .drops = {{"farming:string", 1, 1, 2}, {"ethereal:crystal_spike", 15, 1, 2}},
        .sounds = {.random = "mobs_spider", .attack = "mobs_spider"},
        .animation = MobAnimation{.stand_start = 1,
                                  .stand_end = 1,
                                  .walk_start = 20,
                                  .walk_end = 40,
                                  .run_start = 20,
                                  .run_end = 40,
                                  .punch_start = 50,
                                  .punch_end = 90,
                                  .speed_normal = 15,
                                  .speed_run = 15},
        .group_attack = true,
        .docile_by_day = true,
    };
    // The light limit of 13 is looser than the 7 of the cave kinds, and a ceiling of 71 leaves
    // most of the open desert to it.
    kind.spawning = SpawnDefinition{
        .nodes = {"default:desert_stone", "ethereal:crystal_dirt"},
        .max_light = 13,
        .chance = 7000,
        .active_object_count = 3,
        .max_height = 71,
    };
    kind.egg = {.description = pack.translate("Spider"), .background = "mobs_cobweb.png"};
    return kind;
}

// To the host it is a thick liquid that never spreads, which is what holds a body back in it.
void register_cobweb(const Pack& pack) {
    // A liquid has to name its source and flowing forms; the web has one form, so it names itself
    // for both. A range of 0 stops it from flowing out, and turning renewal off stops neighbouring
    // webs from making new ones. It must not be walkable, or bodies would stand on it and not sink
    // in. Digging it gives cotton, not the web.
    NodeDefinition cobweb = {
        .description = pack.translate("Cobweb"),
        .drawtype = DrawType::plantlike,
        .tiles = {"mobs_cobweb.png"},
        .inventory_image = "mobs_cobweb.png",
        .visual_scale = 1.1,
        .paramtype = ParamType::light,
        .sunlight_propagates = true,
        .walkable = false,
        .liquidtype = LiquidType::source,
        .liquid_alternative_flowing = "mobs:cobweb",
        .liquid_alternative_source = "mobs:cobweb",
        .liquid_viscosity = 11,
        .liquid_renewable = false,
        .liquid_range = 0,
        .groups = {{"snappy", 1}},
        .drop = "farming:cotton",
        .sounds = default_::node_sound_leaves_defaults(),
    };
    // The leading colon permits a name outside this module's own prefix; everywhere else the name
    // is written without it.
    pack.core.items.register_node(":mobs:cobweb", std::move(cobweb));

    // The strings lie in an X: two above, one in the middle and two below, five for one web.
    const Texts corners = {"farming:string", "", "farming:string"};
    pack.core.crafts.register_shaped("mobs:cobweb", {corners, {"", "farming:string", ""}, corners});
}

// With "ethereal" installed the real spike exists and must not be hidden behind an alias. Without
// it the alias turns the drop into sandstone, and the spider's record stays the same in both
// cases.
void register_spider_stand_ins(Core& core) {
    if (core.modules.is_installed("ethereal")) return;
    core.items.register_alias("ethereal:crystal_spike", "default:sandstone");
}

}  // namespace tesselund::mobs_monster
