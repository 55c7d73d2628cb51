/*
 * Registers the ore nodes found in stone and the blocks made of minerals, from two constant
 * tables. load_minerals walks each table, has mineral_node build what the two kinds share, and
 * adds what is particular to the row before registering the node. Image names are derived from the
 * row, so a new row needs an image of the matching name.
 */
#include "tesselund/games5/default/mods/default/default.h"
#include "tesselund/games5/default/mods/default/internal.h"

namespace tesselund::default_ {
namespace {

struct Ore {
    // The mineral forms both the node's name and its overlay: "coal" gives default:stone_with_coal
    // and default_mineral_coal.png.
    std::string_view mineral, description, drop;
    int cracky;
    int light = 0;
};

constexpr Ore ORES[] = {
    {"coal", "Coal Ore", "default:coal_lump", 3},
    {"iron", "Iron Ore", "default:iron_lump", 2},
    {"copper", "Copper Ore", "default:copper_lump", 2},
    {"mese", "Mese Ore", "default:mese_crystal", 1, 3},
    {"gold", "Gold Ore", "default:gold_lump", 2},
    {"diamond", "Diamond Ore", "default:diamond", 1},
};

struct Block {
    // The name is given in full and the mineral serves only the image, because the names follow no
    // one pattern: default:coalblock uses default_coal_block.png, while default:mese uses
    // default_mese_block.png.
    std::string_view name, description, mineral;
    int cracky;
    // Empty leaves the group "level" out altogether, as for coal and gold.
    std::optional<int> level = {};
    int light = 0;
    // True only for mese, which is also laid in the ground as an ore, so that caves may cut
    // through it.
    bool is_ground_content = false;
};

constexpr Block BLOCKS[] = {
    {"default:coalblock", "Coal Block", "coal", 3},
    {"default:steelblock", "Steel Block", "steel", 1, 2},
    {"default:copperblock", "Copper Block", "copper", 1, 2},
    {"default:bronzeblock", "Bronze Block", "bronze", 1, 2},
    {"default:mese", "Mese Block", "mese", 1, 2, 5, true},
    {"default:goldblock", "Gold Block", "gold", 1},
    {"default:diamondblock", "Diamond Block", "diamond", 1, 3},
};

NodeDefinition mineral_node(std::string_view description, std::string tile, int cracky, int light) {
    return {
        .description = std::string(description),
        .tiles = {std::move(tile)},
        .paramtype = light > 0 ? ParamType::light : ParamType::none,
        .light_source = light,
        .groups = {{"cracky", cracky}},
        .sounds = node_sound_stone_defaults(),
    };
}

}  // namespace

void load_minerals(Core& core) {
    for (const Ore& ore : ORES) {
        // The caret lays the mineral's image over that of plain stone, so an ore needs only the
        // overlay.
        const std::string tile = concat("default_stone.png^default_mineral_", ore.mineral, ".png");
        NodeDefinition node = mineral_node(ore.description, tile, ore.cracky, ore.light);
        // Ores yield their lump, crystal or gem. The blocks below set no drop and so yield
        // themselves.
        node.drop = std::string(ore.drop);
        core.items.register_node(concat("default:stone_with_", ore.mineral), std::move(node));
    }
    for (const Block& block : BLOCKS) {
        const std::string tile = concat("default_", block.mineral, "_block.png");
        NodeDefinition node = mineral_node(block.description, tile, block.cracky, block.light);
        node.is_ground_content = block.is_ground_content;
        if (block.level) node.groups.set("level", *block.level);
        core.items.register_node(block.name, std::move(node));
    }
}

}  // namespace tesselund::default_
