/*
 * Registers the parts of the suit as craft items, and the suit itself as a single tool made from
 * them, with two sleeves. The suit has the groups of all four body parts at once, so its other
 * values are counted four times when it is worn. That is why most totals are divided by PART_COUNT
 * before they become groups. The level depends on the armour's element list and on whether
 * "shields" is installed, so both must be settled before register_suit runs.
 */
#include "tesselund/games5/default/mods/harnock/harnock/harnock.h"
#include "tesselund/games5/default/mods/harnock/hazmat_suit/hazmat_suit.h"

namespace tesselund::hazmat_suit {
namespace {

// What the worn suit gives in all. The armour counts it once for each of its parts.
constexpr int PART_COUNT = 4;
// The quarters are whole numbers: HEAL 20 gives 5 and FIRE 4 gives 1, but RADIATION 50 gives 12,
// which adds up to 48. Multiples of four come out exactly.
constexpr int LEVEL = 35, HEAL = 20, FIRE = 4, RADIATION = 50;
// These two go into the groups undivided.
constexpr int USE = 1000, WATER = 1;

std::string item_name(std::string_view key) {
    return concat("hazmat_suit:", key, "_hazmat");
}

std::string image_name(std::string_view key) {
    return concat("hazmat_suit_inv_", key, "_hazmat.png");
}

// Both names come from the key: "boots" gives the item "hazmat_suit:boots_hazmat" and the image
// "hazmat_suit_inv_boots_hazmat.png". Each inner list of the recipe is one row of the grid.
void register_part(Core& core, std::string_view key, std::string description,
                   std::vector<Texts> recipe) {
    core.items.register_craftitem(item_name(key), {.description = std::move(description),
                                                   .inventory_image = image_name(key),
                                                   .stack_max = 1});
    core.crafts.register_shaped(item_name(key), std::move(recipe));
}

void register_parts(Core& core) {
    const std::string steel = "technic:stainless_steel_ingot", lead = "technic:lead_ingot",
                      rubber = "technic:rubber", yellow = "dye:yellow", glass = "default:glass",
                      gap;
    register_part(core, "helmet", "Hazmat Helmet",
                  {{gap, steel, gap}, {steel, glass, steel}, {rubber, rubber, rubber}});
    register_part(core, "chestplate", "Hazmat Chestplate",
                  {{lead, yellow, lead}, {steel, lead, steel}, {lead, steel, lead}});
    register_part(core, "sleeve", "Hazmat Sleeve", {{rubber, yellow}, {gap, steel}, {gap, rubber}});
    register_part(core, "leggings", "Hazmat Leggins",
                  {{rubber, lead, rubber}, {steel, rubber, steel}, {lead, gap, lead}});
    register_part(core, "boots", "Hazmat Boots",
                  {{gap, gap, gap}, {rubber, gap, rubber}, {steel, gap, steel}});
}

// Undoes the factors that the armour will put on the sum.
int level_of_a_part(const Core& core) {
    double level = LEVEL;
    if (core.modules.is_installed("shields")) level /= harnock::FACTOR_WITH_SHIELDS;
    // With exactly four elements the suit alone makes a full set and earns the bonus, so the bonus
    // is divided out. Once "shields" has added its element, the suit alone is no longer a full
    // set.
    if (core.modules.get<harnock::Armor>().elements.size() == PART_COUNT) {
        level /= harnock::FULL_SET_BONUS;
    }
    // Rounded down only here, after the factors. With no factor to undo, 35 / 4 = 8.75 would give
    // 8.
    return floor_to_int(level / PART_COUNT);
}

void register_suit(Core& core) {
    const int level = level_of_a_part(core);
    core.items.register_tool(item_name("suit"),
                             {.description = "Hazmat Suit",
                              .inventory_image = image_name("suit"),
                              .groups = {{"armor_head", level},
                                         {"armor_torso", level},
                                         {"armor_legs", level},
                                         {"armor_feet", level},
                                         {"armor_heal", HEAL / PART_COUNT},
                                         {"armor_use", USE},
                                         {"armor_fire", FIRE / PART_COUNT},
                                         {"armor_water", WATER},
                                         {"armor_radiation", RADIATION / PART_COUNT}}});
    core.crafts.register_shapeless(
        item_name("suit"), {item_name("helmet"), item_name("chestplate"), item_name("leggings"),
                            item_name("boots"), item_name("sleeve"), item_name("sleeve")});
}

void load(Core& core) {
    register_parts(core);
    register_suit(core);
}

}  // namespace

// "shields" is an optional dependency so that, where it is installed, it adds its element before
// level_of_a_part counts them.
Module module() {
    return {.name = "hazmat_suit",
            .folder = "harnock/hazmat_suit",
            .depends = {"default", "harnock"},
            .optional_depends = {"dye", "shields", "technic"},
            .load = load};
}

}  // namespace tesselund::hazmat_suit
