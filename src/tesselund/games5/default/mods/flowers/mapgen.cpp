// Where flowers, mushrooms and waterlilies stand in a new world.
#include "tesselund/games5/default/mods/flowers/internal.h"

namespace tesselund::flowers {
namespace {

struct Meadow {
    const char* flower;
    // Each kind has a noise of its own, and so its own patches.
    int seed;
};

constexpr Meadow meadows[] = {
    {"flowers:rose", 7101},     {"flowers:tulip", 7102}, {"flowers:dandelion_yellow", 7103},
    {"flowers:geranium", 7104}, {"flowers:viola", 7105}, {"flowers:dandelion_white", 7106},
};

constexpr const char* WOODLAND_MUSHROOMS[] = {"flowers:mushroom_brown", "flowers:mushroom_red"};

// Columns tried in each chunk.
constexpr int MUSHROOM_ATTEMPTS = 40, WATERLILY_ATTEMPTS = 120;

void register_decorations(MapgenContent& mapgen) {
    for (const Meadow& meadow : meadows) {
        mapgen.register_decoration({
            .place_on = {"default:dirt_with_grass"},
            .noise_params = NoiseParams{.offset = -0.001,
                                        .scale = 0.012,
                                        .spread = {120, 120, 120},
                                        .seed = meadow.seed,
                                        .octaves = 2},
            .y_min = 1,
            .decoration = meadow.flower,
        });
    }
}

// At the foot of a tree, whose crown keeps off the sun that would kill them.
void sow_mushrooms(Core& core, Random& random, Area area) {
    const ContentId turf = core.items.content_id("default:dirt_with_grass");
    const NodeSet trunks = core.items.node_set({"group:tree"});
    for (int attempt = 0; attempt < MUSHROOM_ATTEMPTS; ++attempt) {
        const std::optional<Cell> spot = draw_spot_on(core.world, random, area, turf);
        if (spot && core.world.find_node_near(*spot, 1, trunks)) {
            core.world.set_node(*spot, random.pick(WOODLAND_MUSHROOMS));
        }
    }
}

// Lilies root under water that is one node deep.
void sow_waterlilies(Core& core, Random& random, Area area) {
    const ContentId water = core.items.content_id("default:water_source");
    const NodeSet beds = core.items.node_set({"group:soil", "group:sand"});
    for (int attempt = 0; attempt < WATERLILY_ATTEMPTS; ++attempt) {
        const std::optional<Cell> spot = draw_spot_on(core.world, random, area, water);
        if (spot && beds.contains(core.world.get_node(spot->below(2)))) {
            lay_waterlily(core.world, random, *spot);
        }
    }
}

void sow(Core& core, const GeneratedChunk& chunk) {
    // Nothing outside the chunk is read, so it does not matter which others exist yet.
    const Area inner = {chunk.area.min + Cell{1, 1, 1}, chunk.area.max - Cell{1, 2, 1}};
    Random random(chunk.seed);
    sow_mushrooms(core, random, inner);
    sow_waterlilies(core, random, inner);
}

}  // namespace

std::optional<Cell> draw_spot_on(const World& world, Random& random, Area area, ContentId ground) {
    Cell cell = {random.between(area.min.x, area.max.x), area.min.y,
                 random.between(area.min.z, area.max.z)};
    for (; cell.y <= area.max.y; ++cell.y) {
        if (world.get_node(cell).id() == ground && world.get_node(cell.above()).is_air()) {
            return cell.above();
        }
    }
    return std::nullopt;
}

void load_mapgen(Core& core) {
    register_decorations(core.mapgen);
    core.hooks.on_generated.add(std::bind_front(sow, std::ref(core)));
}

}  // namespace tesselund::flowers
