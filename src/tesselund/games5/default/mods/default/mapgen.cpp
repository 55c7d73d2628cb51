/*
 * Gives the host's map generators what they take from this module: aliases from their node names
 * to real nodes, a stack of terrain layers as a setting, and then ores, biomes and decorations.
 * load_mapgen runs the steps in turn and picks the last group by the name of the world's
 * generator.
 */
#include "tesselund/games5/default/mods/default/mapgen.h"

#include "tesselund/games5/default/mods/default/internal.h"

namespace tesselund::default_ {
namespace {

// The generators find "default:" and each of these as "mapgen_" and the same word.
// clang-format off
constexpr std::string_view GENERATOR_NODES[] = {
    // Terrain.
    "stone", "dirt", "dirt_with_grass", "sand", "water_source", "lava_source", "gravel",
    "desert_stone", "desert_sand", "dirt_with_snow", "snowblock", "snow", "ice", "sandstone",
    // Flora.
    "tree", "leaves", "apple", "jungletree", "jungleleaves", "junglegrass", "pine_tree",
    "pine_needles",
    // Dungeons.
    "cobble", "mossycobble", "sandstonebrick",
};
// clang-format on

void register_generator_aliases(Items& items) {
    for (const std::string_view word : GENERATOR_NODES) {
        // The word "stone" makes mapgen_stone an alias of default:stone, so a word must match the
        // node's name exactly.
        items.register_alias(concat("mapgen_", word), concat("default:", word));
    }
    // These three do not fit the pattern of the loop: river water leads to ordinary water, and the
    // stairs carry the prefix of another module.
    items.register_alias("mapgen_river_water_source", "default:water_source");
    items.register_alias("mapgen_stair_cobble", "stairs:stair_cobble");
    items.register_alias("mapgen_stair_sandstonebrick", "stairs:stair_sandstonebrick");
}

struct Layer {
    std::string_view name;
    // Empty where the layer states no value of its own; the coal layer, for one, has only an upper
    // bound of -1000.
    std::optional<int> thickness = {}, y_min = {}, y_max = {};
};

// The entries are written out in this order, and a name may come back with other bounds, as
// default:stone does three times. The list therefore cannot be keyed by name.
constexpr Layer LAYERS[] = {
    {.name = "default:stone", .thickness = 25},
    {.name = "default:stone_with_coal", .y_max = -1000},
    {.name = "default:water_source", .thickness = 3, .y_min = -3000, .y_max = -70},
    {.name = "default:stone", .y_min = -3000, .y_max = -70},
    {.name = "default:dirt", .y_min = -50, .y_max = 50},
    {.name = "default:desert_stone", .thickness = 3},
    {.name = "default:stone_with_iron", .y_max = -2000},
    {.name = "default:gravel", .y_max = -1},
    {.name = "default:stone_with_copper", .y_max = -3000},
    {.name = "default:clay", .thickness = 4},
    {.name = "default:stone_with_gold", .y_max = -5000},
    {.name = "default:lava_source", .y_max = -3000},
    {.name = "default:stone_with_diamond", .y_max = -7000},
    {.name = "default:obsidian", .thickness = 5, .y_max = -5000},
    {.name = "default:stone", .thickness = 20},
    {.name = "default:stone_with_mese", .y_max = -10000},
    {.name = "air", .thickness = 20, .y_min = -20000, .y_max = -500},
    {.name = "default:lava_source", .thickness = 15, .y_max = -20000},
    {.name = "default:mese", .y_max = -15000},
    {.name = "air", .thickness = 2},
};

Value terrain_layers() {
    Value layers = Value::list();
    for (const Layer& layer : LAYERS) {
        Value entry = Value::record({{"name", layer.name}});
        entry.set("thickness", layer.thickness);
        entry.set("y_min", layer.y_min);
        entry.set("y_max", layer.y_max);
        layers.push(std::move(entry));
    }
    return Value::record(
        {{"layer_default_thickness", 1}, {"layer_thickness_multiplier", 1}, {"layers", layers}});
}

// Any other text is the operator's, and a host without the setting has no use for it.
void offer_terrain_layers(Core& core) {
    // An absent setting returns here too, because an empty optional compares unequal to the empty
    // text just as any other text does.
    if (core.settings.get("mg_params") != "") return;
    core.settings.set("mg_params", core.json.write_json(terrain_layers()).value());
}

}  // namespace

bool has_older_generator(const Core& core) {
    const std::optional<std::string> name = core.world.get_mapgen_setting("mg_name");
    // Without a stored name both comparisons are false, so such a world takes the branch with
    // biomes.
    return name == "v6" || name == "indev";
}

void load_mapgen(Core& core) {
    register_generator_aliases(core.items);
    offer_terrain_layers(core);
    if (has_older_generator(core)) {
        // The ores are the same in both branches. No biomes are registered here, so those of other
        // modules stay as they are.
        register_ores(core);
        register_mgv6_decorations(core);
    } else {
        register_biomes(core);
        register_ores(core);
        register_decorations(core);
    }
}

}  // namespace tesselund::default_
