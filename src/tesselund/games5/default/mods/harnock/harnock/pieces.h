// Armour pieces as items. A piece is a tool with these groups:
//
//     armor_<element>   the protection level; the group's presence makes the piece fill the element
//     armor_heal        the chance, in percent, that it adds to cancel a damage
//     armor_use         the wear that it takes from each damage
//     armor_fire, armor_water, armor_radiation
//     physics_jump, physics_speed, physics_gravity    added to factors that start at 1
//
// The end of its name, after the last underscore, is its material.
#pragma once

#include <array>
#include <string>
#include <string_view>

#include "tesselund/platform/core.h"

namespace tesselund::harnock {

inline constexpr const char* TRANSPARENT = "harnock_trans.png";

// The base name of the piece's textures: its extra field "texture", or else its own name with an
// underscore for the colon.
std::string texture_of(const ItemDefinition& piece);
// The textures one over the other; transparent without any.
std::string layered(const Texts& textures);

struct BodyPart {
    std::string_view key, element, name;
    // Before the material's factor.
    int level;
    // "#" is the material's ingredient.
    std::array<std::string_view, 3> recipe;
};

inline constexpr BodyPart HELMET = {"helmet", "head", "Helmet", 5, {"###", "# #"}};
inline constexpr BodyPart CHESTPLATE = {
    "chestplate", "torso", "Chestplate", 8, {"# #", "###", "###"}};
inline constexpr BodyPart LEGGINGS = {"leggings", "legs", "Leggings", 7, {"###", "# #", "# #"}};
inline constexpr BodyPart BOOTS = {"boots", "feet", "Boots", 4, {"# #", "# #"}};
inline constexpr BodyPart BODY_PARTS[] = {HELMET, CHESTPLATE, LEGGINGS, BOOTS};
// It counts only where the module "shields" is installed.
inline constexpr BodyPart SHIELD = {"shield", "shield", "Shield", 5, {"###", "###", " # "}};

struct Material {
    std::string_view key, name;
    // The factor on the part's level, in tenths, so that rounding down is exact.
    int tenths;
    int heal, use;
};

// Registers "<loading module>:<part>_<material>" and its recipe.
void register_piece(Core& core, const BodyPart& part, const Material& material,
                    std::string_view ingredient, const Groups& more_groups = {});
// The part in each ordinary material that ARMOR_MATERIALS names.
void register_ordinary_pieces(Core& core, const BodyPart& part);

}  // namespace tesselund::harnock
