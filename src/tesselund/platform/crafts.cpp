/*
 * Checks recipes and keeps them in the order of registration. The short forms only fill in a
 * CraftRecipe and hand it to `register_craft`, which stamps its origin, tests its shape and stores
 * it or throws.
 */
#include "tesselund/platform/crafts.h"

#include <algorithm>

#include "tesselund/platform/error.h"
#include "tesselund/platform/modules.h"

namespace tesselund {
namespace {

bool is_well_formed(const CraftRecipe& craft) {
    const std::vector<Texts>& rows = craft.recipe;
    // Tool repair has no pattern, so it must be settled before the test that refuses empty rows.
    if (craft.type == CraftType::toolrepair) return rows.empty();
    if (rows.empty() || rows.front().empty()) return false;
    // The two sides must agree: fuel has no output, and the other types that get this far need
    // one.
    if (craft.output.empty() != (craft.type == CraftType::fuel)) return false;
    if (craft.type == CraftType::shaped) {
        // Rows of 3, 3 and 2 names are refused, so a gap at the end of a row must be written out
        // as "".
        return std::ranges::all_of(
            rows, [&](const Texts& row) { return row.size() == rows.front().size(); });
    }
    return rows.size() == 1 && (craft.type == CraftType::shapeless || rows.front().size() == 1);
}

}  // namespace

void Crafts::register_craft(CraftRecipe recipe, SourcePlace place) {
    recipe.mod_origin = modules_.origin();
    recipe.from = concat(place.file, ":", place.line);
    if (!is_well_formed(recipe))
        throw Error(concat("Malformed recipe for ", quote(recipe.output), " at ", recipe.from));
    recipes_.push_back(std::move(recipe));
}

void Crafts::register_shaped(std::string_view output, std::vector<Texts> rows, SourcePlace place) {
    // The place is passed on explicitly, since the default argument would name this line instead
    // of the caller's.
    register_craft({.output = std::string(output), .recipe = std::move(rows)}, place);
}

void Crafts::register_shapeless(std::string_view output, Texts items, SourcePlace place) {
    register_craft(
        {.type = CraftType::shapeless, .output = std::string(output), .recipe = {std::move(items)}},
        place);
}

void Crafts::register_cooking(std::string_view output, std::string_view input,
                              std::optional<double> cooktime, SourcePlace place) {
    register_craft({.type = CraftType::cooking,
                    .output = std::string(output),
                    .recipe = {{std::string(input)}},
                    .cooktime = cooktime},
                   place);
}

void Crafts::register_fuel(std::string_view input, double burntime, SourcePlace place) {
    register_craft(
        {.type = CraftType::fuel, .recipe = {{std::string(input)}}, .burntime = burntime}, place);
}

}  // namespace tesselund
