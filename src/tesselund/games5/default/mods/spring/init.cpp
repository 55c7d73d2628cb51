/*
 * Turns a table of springs into nodes, each with a periodic rule that overwrites the spring with
 * the node it stands for. That node carries the row's param2, which tells it from an ordinary one.
 */
#include "tesselund/games5/default/mods/default/default.h"
#include "tesselund/games5/default/mods/spring/spring.h"

namespace tesselund::spring {
namespace {

constexpr int PLAIN = default_::SPRING_PARAM2;
constexpr int COMPRESSED = default_::SPRING_PARAM2 + 31;

// `becomes` and `param2` describe the resulting node, not the spring itself.
struct Spring {
    const char *name, *description, *tile, *becomes;
    int param2;
};

constexpr Spring SPRINGS[] = {
    {"spring:water", "Water spring", "default_water.png", "default:water_source", PLAIN},
    {"spring:water_compressed", "Water spring compressed", "default_water.png",
     "default:water_source", COMPRESSED},
    {"spring:lava", "Lava spring", "default_lava.png", "default:lava_source", PLAIN},
    {"spring:dirt", "Dirt spring", "default_dirt.png", "default:dirt", PLAIN},
    {"spring:dirt_compressed", "Dirt spring compressed", "default_dirt.png", "default:dirt",
     COMPRESSED},
    {"spring:sand", "Sand spring", "default_sand.png", "default:sand", PLAIN},
};

void load(Core& core) {
    for (const Spring& spring : SPRINGS) {
        core.items.register_node(spring.name,
                                 {.description = spring.description, .tiles = {spring.tile}});
        // Built once for each row and copied into the action, since this local is gone when the
        // rule runs. The overwritten cell no longer holds the spring, so the rule does not match
        // it again.
        const NodeRecord result = core.items.node(spring.becomes, spring.param2);
        const auto well_up = [&core, result](Cell cell, NodeRecord, ObjectCounts) {
            core.world.set_node(cell, result);
        };
        core.rules.register_abm(
            {.nodenames = {spring.name}, .interval = 2, .chance = 2, .action = well_up});
    }
}

}  // namespace

Module module() {
    return {.name = "spring", .depends = {"default"}, .load = load};
}

}  // namespace tesselund::spring
