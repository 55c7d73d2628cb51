// Where flowers, mushrooms and waterlilies stand in a new world.
#include "mods/flowers/scripts.h"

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

constexpr int WATERLILY_ATTEMPTS = 120;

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
    // At the foot of a tree, whose crown keeps off the sun that would kill them.
    for (const char* mushroom : WOODLAND_MUSHROOMS) {
        mapgen.register_decoration({
            .place_on = {"default:dirt_with_grass"},
            .fill_ratio = 0.01,
            .y_min = 1,
            .decoration = mushroom,
            .spawn_by = "default:tree",
            .num_spawn_by = 1,
        });
    }
}

// Lilies root in soil, under water that is one node deep.
void sow_waterlilies(Core& core, const GeneratedChunk& chunk) {
    const ContentId water = core.items.content_id("default:water_source");
    // Root and leaf both lie in this chunk, so it does not matter which others exist yet.
    const Area waters = {chunk.area.min.above(), chunk.area.max.below()};
    Random random(chunk.seed);
    for (int attempt = 0; attempt < WATERLILY_ATTEMPTS; ++attempt) {
        const std::optional<Cell> spot = draw_spot_on(core.world, random, waters, water);
        if (spot && core.world.get_node(spot->below(2)).group("soil") != 0) {
            lay_waterlily(core.world, random, *spot);
        }
    }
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
    core.hooks.on_generated.add(std::bind_front(sow_waterlilies, std::ref(core)));
}

}  // namespace tesselund::flowers
