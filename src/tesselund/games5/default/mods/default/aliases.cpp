/*
 * Registers short and outdated item names as aliases, so that they lead to the items' present
 * names. Two tables feed it: words that only lack the "default:" prefix, and pairs whose names
 * differ by more than that. load_aliases() goes through both once and keeps no state of its own.
 */
#include "tesselund/games5/default/mods/default/internal.h"

namespace tesselund::default_ {
namespace {

// Each stands for "default:" and itself.
// clang-format off
constexpr std::string_view BARE_WORDS[] = {
    "stone", "stone_with_coal", "stone_with_iron", "dirt_with_grass", "dirt_with_grass_footsteps",
    "dirt", "sand", "gravel", "sandstone", "clay", "brick", "tree", "jungletree", "junglegrass",
    "leaves", "cactus", "papyrus", "bookshelf", "glass", "rail", "wood", "mese", "cloud",
    "water_flowing", "water_source", "lava_flowing", "lava_source", "torch", "furnace", "chest",
    "cobble", "mossycobble", "steelblock", "sapling", "apple", "paper", "book", "steel_ingot",
    "clay_brick", "snow",
};
// clang-format on

struct Renaming {
    // Both views point at string literals, so the table owns nothing.
    std::string_view old_name, name;
};

// Each row leads straight to a present name and none relies on another: "ladder" and
// "default:ladder" both give "default:ladder_wood". When an item is renamed again, change the
// right-hand side of its rows too, or they become chains.
constexpr Renaming RENAMINGS[] = {
    {"wooden_fence", "default:fence_wood"},
    {"ladder", "default:ladder_wood"},
    {"sign_wall", "default:sign_wall_wood"},
    {"locked_chest", "default:chest_locked"},
    {"WPick", "default:pick_wood"},
    {"STPick", "default:pick_stone"},
    {"SteelPick", "default:pick_steel"},
    {"MesePick", "default:pick_mese"},
    {"WShovel", "default:shovel_wood"},
    {"STShovel", "default:shovel_stone"},
    {"SteelShovel", "default:shovel_steel"},
    {"WAxe", "default:axe_wood"},
    {"STAxe", "default:axe_stone"},
    {"SteelAxe", "default:axe_steel"},
    {"WSword", "default:sword_wood"},
    {"STSword", "default:sword_stone"},
    {"SteelSword", "default:sword_steel"},
    {"Stick", "default:stick"},
    {"lump_of_coal", "default:coal_lump"},
    {"lump_of_iron", "default:iron_lump"},
    {"lump_of_clay", "default:clay_lump"},

    {"default:dirt_dry_grass", "default:dirt_with_dry_grass"},
    {"default:mese_block", "default:mese"},
    {"default:pinetree", "default:pine_tree"},
    {"default:pinewood", "default:pine_wood"},
    {"default:ladder", "default:ladder_wood"},
    {"default:sign_wall", "default:sign_wall_wood"},
};

}  // namespace

void load_aliases(Core& core) {
    for (const std::string_view word : BARE_WORDS) {
        // "stone" becomes an alias of "default:stone", so a word belongs in that table only if the
        // item has exactly this name.
        core.items.register_alias(word, concat("default:", word));
    }
    for (const Renaming& row : RENAMINGS) core.items.register_alias(row.old_name, row.name);
}

}  // namespace tesselund::default_
