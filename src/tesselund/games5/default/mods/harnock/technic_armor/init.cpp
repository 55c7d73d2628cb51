/*
 * Registers armour for each pairing of a metal and a body part, leaving out those that need an
 * absent "moreores" or "shields". Both tables are constants that load walks in nested loops, so a
 * new metal takes just one more row.
 */
#include "tesselund/games5/default/mods/harnock/harnock/pieces.h"
#include "tesselund/games5/default/mods/harnock/technic_armor/technic_armor.h"

namespace tesselund::technic_armor {
namespace {

// The radiation value is what the percentages in COVERS are taken from. They add up to 70, so not
// even a full set reaches it: lead's 88 gives 8 + 30 + 13 + 8 = 59.
struct Metal {
    harnock::Material material;
    std::string_view ingredient;
    int radiation;
};

constexpr Metal METALS[] = {
    {{"lead", "Lead", 16, 0, 500}, "technic:lead_ingot", 88},
    {{"brass", "Brass", 18, 0, 650}, "technic:brass_ingot", 43},
    {{"cast", "Cast Iron", 25, 8, 200}, "technic:cast_iron_ingot", 40},
    {{"carbon", "Carbon Steel", 27, 10, 100}, "technic:carbon_steel_ingot", 40},
    {{"stainless", "Stainless Steel", 27, 10, 75}, "technic:stainless_steel_ingot", 40},
    {{"tin", "Tin", 16, 0, 750}, "moreores:tin_ingot", 37},
    {{"silver", "Silver", 18, 6, 650}, "moreores:silver_ingot", 53},
};

struct Cover {
    harnock::BodyPart part;
    // Its share of the metal's radiation protection.
    int percent;
};

constexpr Cover COVERS[] = {
    {harnock::HELMET, 10}, {harnock::CHESTPLATE, 35}, {harnock::LEGGINGS, 15},
    {harnock::BOOTS, 10},  {harnock::SHIELD, 0},
};

void load(Core& core) {
    const bool has_moreores = core.modules.is_installed("moreores");
    const bool has_shields = core.modules.is_installed("shields");
    for (const Metal& metal : METALS) {
        if (metal.ingredient.starts_with("moreores:") && !has_moreores) continue;
        for (const auto& [part, percent] : COVERS) {
            // Without "shields" the armour's elements lack the shield, so no such piece is made.
            if (part.key == harnock::SHIELD.key && !has_shields) continue;
            // Multiplied before dividing, since these are whole numbers: 88 * 35 / 100 is 30,
            // while 35 / 100 alone would be 0.
            harnock::register_piece(core, part, metal.material, metal.ingredient,
                                    {{"armor_radiation", metal.radiation * percent / 100}});
        }
    }
}

}  // namespace

Module module() {
    return {.name = "technic_armor",
            .folder = "harnock/technic_armor",
            .depends = {"harnock"},
            .optional_depends = {"moreores", "shields", "technic"},
            .load = load};
}

}  // namespace tesselund::technic_armor
