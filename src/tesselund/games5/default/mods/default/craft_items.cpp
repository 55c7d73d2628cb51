/*
 * Registers the module's plain craft items from one constant table. load_craft_items walks the
 * table once and turns each row into an ItemDefinition, whose picture image_of derives from the
 * item's name, so a new item needs a row and a matching texture.
 */
#include "tesselund/games5/default/mods/default/assets.h"
#include "tesselund/games5/default/mods/default/internal.h"

namespace tesselund::default_ {
namespace {

struct CraftItem {
    std::string_view name, description;
    // Left empty, the item joins no group.
    std::string_view group = "";
};

constexpr CraftItem CRAFT_ITEMS[] = {
    {"default:stick", "Stick", "stick"},
    {"default:paper", "Paper"},
    {"default:book", "Book", "book"},
    {"default:flint", "Flint"},
    {"default:clay_lump", "Clay Lump"},
    {"default:clay_brick", "Clay Brick"},
    {"default:coal_lump", "Coal Lump"},
    {"default:iron_lump", "Iron Lump"},
    {"default:copper_lump", "Copper Lump"},
    {"default:gold_lump", "Gold Lump"},
    {"default:steel_ingot", "Steel Ingot"},
    {"default:copper_ingot", "Copper Ingot"},
    {"default:bronze_ingot", "Bronze Ingot"},
    {"default:gold_ingot", "Gold Ingot"},
    {"default:mese_crystal", "Mese Crystal"},
    {"default:mese_crystal_fragment", "Mese Crystal Fragment"},
    {"default:diamond", "Diamond"},
    {"default:obsidian_shard", "Obsidian Shard"},
};

}  // namespace

void load_craft_items(Core& core) {
    for (const CraftItem& row : CRAFT_ITEMS) {
        ItemDefinition item = {.description = std::string(row.description),
                               .inventory_image = image_of(row.name)};
        // The stick gets stick = 1, which is what lets a recipe ask for "group:stick", as the one
        // for fences does. The coal lump skips this step.
        if (!row.group.empty()) item.groups.set(row.group, 1);
        core.items.register_craftitem(row.name, std::move(item));
    }
}

}  // namespace tesselund::default_
