/*
 * Registers the stone, sandstone and obsidian nodes from one table. Each row names its groups and
 * how the stone is cut, and definition_of derives the texture, rotation, melting and drop from
 * that. A new stone of an existing cut therefore needs only a new row.
 */
#include "tesselund/games5/default/mods/default/assets.h"
#include "tesselund/games5/default/mods/default/default.h"
#include "tesselund/games5/default/mods/default/internal.h"

namespace tesselund::default_ {
namespace {

// Only natural and brick change the definition: natural marks ground content, and brick changes
// the texture name and adds a facing. Cobble and block are built alike.
enum class Cut { natural, cobble, brick, block };

struct Stone {
    // The views point at string literals, so the rows may be copied or moved freely. A row built
    // from a temporary string would dangle.
    std::string_view name, description;
    Cut cut;
    Groups groups;
    // What digging breaks it into, where that is not the node itself.
    std::string_view rubble = "";
};

std::vector<Stone> stones() {
    using enum Cut;
    // clang-format off
    return {
        {"default:stone", "Stone", natural, {{"cracky", 3}, {"stone", 1}, {"melt", 3000}},
         "default:cobble"},
        {"default:cobble", "Cobblestone", cobble, {{"cracky", 3}, {"stone", 2}, {"melt", 3000}}},
        {"default:stonebrick", "Stone Brick", brick, {{"cracky", 2}, {"stone", 1}, {"melt", 3000}}},
        {"default:stone_block", "Stone Block", block, {{"cracky", 2}, {"stone", 1}}},
        {"default:mossycobble", "Mossy Cobblestone", cobble,
         {{"cracky", 3}, {"stone", 1}, {"melt", 3000}}},

        {"default:desert_stone", "Desert Stone", natural,
         {{"cracky", 3}, {"stone", 1}, {"melt", 3000}}, "default:desert_cobble"},
        {"default:desert_cobble", "Desert Cobblestone", cobble,
         {{"cracky", 3}, {"stone", 2}, {"melt", 3000}}},
        {"default:desert_stonebrick", "Desert Stone Brick", brick,
         {{"cracky", 2}, {"stone", 1}, {"melt", 3000}}},
        {"default:desert_stone_block", "Desert Stone Block", block, {{"cracky", 2}, {"stone", 1}}},

        {"default:sandstone", "Sandstone", natural, {{"crumbly", 1}, {"cracky", 3}, {"melt", 3000}}},
        {"default:sandstonebrick", "Sandstone Brick", brick, {{"cracky", 2}, {"melt", 3000}}},
        {"default:sandstone_block", "Sandstone Block", block, {{"cracky", 2}}},

        {"default:obsidian", "Obsidian", natural, {{"cracky", 1}, {"level", 2}, {"melt", 5000}}},
        {"default:obsidianbrick", "Obsidian Brick", brick,
         {{"cracky", 1}, {"level", 2}, {"melt", 5000}}},
        {"default:obsidian_block", "Obsidian Block", block, {{"cracky", 1}, {"level", 2}}},
    };
    // clang-format on
}

NodeDefinition definition_of(const Stone& stone) {
    // The melt target follows the melt group, so a row opts in by listing that group. The rows cut
    // as blocks leave it out and get no lava.
    NodeDefinition node = {
        .description = std::string(stone.description),
        .tiles = {image_of(stone.name)},
        .is_ground_content = stone.cut == Cut::natural,
        .melt = stone.groups.has("melt") ? "default:lava_source" : "",
        .groups = stone.groups,
        .sounds = node_sound_stone_defaults(),
    };
    if (stone.cut == Cut::brick) {
        // Texture names put an underscore before the word that node names lack: default:stonebrick
        // is looked up as default:stone_brick.
        node.tiles = {image_of(replace_all(stone.name, "brick", "_brick"))};
        node.paramtype2 = ParamType2::facedir;
        // Placed bricks get facing 0 whichever way the player looks, so that walls line up, and
        // the facedir type still allows turning them later.
        node.place_param2 = 0;
    }
    if (!stone.rubble.empty()) {
        // Natural stone and desert stone are the rows with rubble; they drop their cobble.
        node.drop = std::string(stone.rubble);
        node.legacy_mineral = true;
    }
    return node;
}

}  // namespace

void load_stone(Core& core) {
    for (const Stone& stone : stones()) core.items.register_node(stone.name, definition_of(stone));
}

}  // namespace tesselund::default_
