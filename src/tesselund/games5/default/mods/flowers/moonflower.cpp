// The moon flower, which glows, and opens at night.
#include "tesselund/games5/default/mods/default/default.h"
#include "tesselund/games5/default/mods/flowers/flowers.h"
#include "tesselund/games5/default/mods/flowers/internal.h"

namespace tesselund::flowers {
namespace {

constexpr char CLOSED[] = "flowers:moonflower_closed";
constexpr char OPEN[] = "flowers:moonflower_open";

constexpr int SPAWN_ATTEMPTS = 5;
constexpr double SPAWN_PROBABILITY = 0.1;
// Fractions of a day: 0.2 is 04:48 and 0.8 is 19:12. Night therefore runs across midnight, which
// is why its test joins the two bounds with "or".
constexpr double MORNING = 0.2, EVENING = 0.8;
constexpr double CHECK_INTERVAL = 10;

NodeDefinition moonflower_node(const std::string& image, double light, const Groups& own_groups) {
    NodeDefinition node = small_plant("Moon flower", image, {-0.15, -0.5, -0.15, 0.15, 0.1, 0.15});
    node.visual_scale = 0.6;
    node.light_source = int(light);
    // The groups of the single state come last, on top of those that both states share.
    node.groups = node.groups.with({{"flammable", 2}, {"flower", 1}}).with(own_groups);
    // An open flower drops the closed one too, so the open form is not gained by digging.
    node.drop = CLOSED;
    return node;
}

void sow(Core& core, const GeneratedChunk& chunk) {
    const ContentId turf = core.items.content_id("default:dirt_with_grass");
    const NodeRecord flower = core.items.node(CLOSED);
    for (int attempt = 0; attempt < SPAWN_ATTEMPTS; ++attempt) {
        const std::optional<Cell> spot = draw_spot_on(core.world, core.random, chunk.area, turf);
        // With at most five attempts, each kept about one time in ten, a chunk gets half a flower
        // on average at best.
        if (!spot || core.random.fraction() > SPAWN_PROBABILITY) continue;
        core.world.set_node(*spot, flower);
        // A flower sown at night may open at once, without waiting for the rule's next run.
        set_moonflower(core, *spot, flower);
    }
}

}  // namespace

void set_moonflower(Core& core, Cell cell, NodeRecord node) {
    const double time = core.time.get_timeofday();
    if (node.name() == OPEN && time > MORNING && time < EVENING) {
        core.world.swap_node(cell, core.items.node(CLOSED));
    } else if (node.name() == CLOSED && (time > EVENING || time < MORNING) &&
               core.world.get_node_light(cell, NOON) == default_::LIGHT_SUN) {
        core.world.swap_node(cell, core.items.node(OPEN));
    }
}

void load_moonflower(Core& core) {
    using default_::LIGHT_MAX;
    core.items.register_node(
        CLOSED, moonflower_node("moonflower_closed.png", LIGHT_MAX / 4.0, {{"wield_light", 2}}));
    core.items.register_node(
        OPEN, moonflower_node("moonflower_open.png", LIGHT_MAX / 1.5,
                              {{"wield_light", 6}, {"not_in_creative_inventory", 1}}));
    core.rules.register_abm({
        .nodenames = {CLOSED, OPEN},
        .interval = CHECK_INTERVAL,
        .chance = 1,
        .action = [&](Cell cell, NodeRecord node,
                      ObjectCounts) { set_moonflower(core, cell, node); },
    });
    core.hooks.on_generated.add(std::bind_front(sow, std::ref(core)));
}

}  // namespace tesselund::flowers
