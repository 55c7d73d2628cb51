/*
 * Turns body parts and materials into registered tools with groups and recipes, and works out the
 * names of their textures. register_ordinary_pieces pairs one part with each material that has an
 * ingredient in the settings and hands the pair to register_piece, which also takes materials from
 * elsewhere. Both belong in a module's loading, since the item's name begins with the module being
 * loaded.
 */
#include "tesselund/games5/default/mods/harnock/harnock/harnock.h"

namespace tesselund::harnock {
namespace {

struct OrdinaryMaterial {
    Material material;
    int fire = 0;
};

// A full set of the best, with its shield, stays just below a level of 100.
constexpr OrdinaryMaterial ORDINARY_MATERIALS[] = {
    {{"wood", "Wooden", 10, 0, 1600}},    {{"cactus", "Cactus", 13, 0, 1100}},
    {{"steel", "Steel", 20, 0, 450}},     {{"bronze", "Bronze", 22, 3, 350}},
    {{"gold", "Gold", 18, 9, 700}},       {{"diamond", "Diamond", 28, 8, 150}},
    {{"mithril", "Mithril", 30, 10, 80}}, {{"crystal", "Crystal", 32, 10, 120}, 1},
};

// An empty pattern ends the recipe. The helmet's "###" and "# #" give two rows, the second with an
// empty text in the middle cell.
std::vector<Texts> recipe_rows(const BodyPart& part, std::string_view ingredient) {
    std::vector<Texts> rows;
    for (const std::string_view pattern : part.recipe) {
        if (pattern.empty()) break;
        Texts& row = rows.emplace_back();
        for (const char cell : pattern) row.emplace_back(cell == '#' ? ingredient : "");
    }
    return rows;
}

}  // namespace

// Without the extra field, "shields:shield_steel" gives "shields_shield_steel".
std::string texture_of(const ItemDefinition& piece) {
    return piece.extra["texture"].text().value_or(replace_all(piece.name, ":", "_"));
}

std::string layered(const Texts& textures) {
    return textures.empty() ? TRANSPARENT : join(textures, "^");
}

void register_piece(Core& core, const BodyPart& part, const Material& material,
                    std::string_view ingredient, const Groups& more_groups) {
    const std::string& module = core.modules.current();
    const std::string piece = concat(part.key, "_", material.key), name = module + ":" + piece;
    // Multiplied before it is divided, in whole numbers: steel boots give 4 * 20 / 10 = 8, and
    // cactus boots 4 * 13 / 10 = 5, down from 5.2.
    const Groups groups = {{concat("armor_", part.element), part.level * material.tenths / 10},
                           {"armor_heal", material.heal},
                           {"armor_use", material.use}};
    core.items.register_tool(name, {.description = concat(material.name, " ", part.name),
                                    .inventory_image = concat(module, "_inv_", piece, ".png"),
                                    .groups = groups.with(more_groups)});
    core.crafts.register_shaped(name, recipe_rows(part, ingredient));
}

void register_ordinary_pieces(Core& core, const BodyPart& part) {
    const auto& ingredients = core.modules.get<Armor>().settings.ARMOR_MATERIALS;
    for (const auto& [material, fire] : ORDINARY_MATERIALS) {
        const auto ingredient = ingredients.find(material.key);
        // A material without an ingredient is not registered at all, which is how read_settings
        // can leave out mithril and crystal.
        if (ingredient == ingredients.end()) continue;
        register_piece(core, part, material, ingredient->second,
                       fire > 0 ? Groups{{"armor_fire", fire}} : Groups());
    }
}

}  // namespace tesselund::harnock
