/*
 * Registers the items that belong to no single creature, and the recipes for them. The plain ones
 * come from a table, the two kinds of meat go through the pack as food, and the recipes follow
 * once the items they make exist.
 */
#include "tesselund/games5/default/mods/mobs_ortavo/crafts.h"

#include "tesselund/games5/default/mods/mobs_ortavo/pack.h"

namespace tesselund::mobs {
namespace {

// The name has no prefix, because both the item name and the image are derived from it.
struct PlainItem {
    std::string_view name;
    ItemType type;
    std::string_view description;
};

// The tools dig nothing, and wear only on creatures.
constexpr PlainItem PLAIN_ITEMS[] = {
    {"nametag", ItemType::craft, "Nametag"},
    {"leather", ItemType::craft, "Leather"},
    {"magic_lasso", ItemType::tool, "Magic Lasso (right-click animal to put in inventory)"},
    {"net", ItemType::tool, "Net (right-click animal to put in inventory)"},
    {"shears", ItemType::tool, "Steel Shears (right-click to shear)"},
};

void register_recipes(Crafts& crafts) {
    const std::string string = "farming:string", gold = "default:gold_lump";
    const std::string stick = "default:stick", steel = "default:steel_ingot";

    crafts.register_shapeless("mobs:nametag", {"default:paper", "dye:black", string});
    crafts.register_cooking("mobs:meat", "mobs:meat_raw", 5);
    // One row serves as top and bottom. With the middle row that makes four strings in the
    // corners, four gold lumps at the sides and a diamond block in the centre.
    const Texts loop = {string, gold, string};
    crafts.register_shaped("mobs:magic_lasso", {loop, {gold, "default:diamondblock", gold}, loop});
    // Used for the two upper rows, so a net takes five sticks and two strings.
    const Texts rim = {stick, "", stick};
    crafts.register_shaped("mobs:net", {rim, rim, {string, stick, string}});
    crafts.register_shaped("mobs:shears", {{"", steel, ""}, {"", "group:stick", steel}});
}

}  // namespace

void load_crafts(Mobs& mobs) {
    const Pack pack(mobs);
    for (const PlainItem& item : PLAIN_ITEMS) {
        // The entry "net" becomes the item mobs:net with the image mobs_net.png, so a new entry
        // needs an image named in that way.
        mobs.core.items.register_item(concat("mobs:", item.name), item.type,
                                      {.description = pack.translate(item.description),
                                       .inventory_image = concat("mobs_", item.name, ".png")});
    }
    pack.add_food({"mobs:meat_raw", "Raw Meat", "mobs_meat_raw.png", 3});
    pack.add_food({"mobs:meat", "Meat", "mobs_meat.png", 8});
    register_recipes(mobs.core.crafts);
}

}  // namespace tesselund::mobs
