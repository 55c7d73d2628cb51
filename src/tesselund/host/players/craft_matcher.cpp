/*
 * Brings the grid and the recipes into one form, a list of ingredients moved to the top left
 * corner, and compares them. The match with the fewest group ingredients wins, and tool repair is
 * tried only when nothing matches. The winner is applied once to a copy of the grid, so the
 * caller's items stay as they are until it stores the result.
 */
#include "tesselund/host/players/craft_matcher.h"

#include <algorithm>

namespace tesselund::host {
namespace {

// What is not a gap in a grid, row by row, with its place counted from the top left of it all.
struct Ingredient {
    std::string_view name;
    int column = 0, row = 0;
};
using Ingredients = std::vector<Ingredient>;

Ingredients moved_to_corner(Ingredients ingredients) {
    if (ingredients.empty()) return ingredients;
    // The list runs row by row, so its first entry has the top row, but the leftmost column must
    // be searched for. In a grid 3 wide, slots 4 and 5 are columns 1 and 2 of row 1, and move to
    // (0, 0) and (1, 0).
    const int left = std::ranges::min(ingredients, {}, &Ingredient::column).column,
              top = ingredients.front().row;
    for (Ingredient& each : ingredients) each = {each.name, each.column - left, each.row - top};
    return ingredients;
}

Ingredients ingredients_of(const ItemList& grid, int width) {
    Ingredients found;
    for (int i = 0; i < std::ssize(grid); ++i) {
        if (!grid[i].is_empty()) found.push_back({grid[i].name(), i % width, i / width});
    }
    return moved_to_corner(std::move(found));
}

Ingredients ingredients_of(const CraftRecipe& craft) {
    Ingredients found;
    for (int row = 0; row < std::ssize(craft.recipe); ++row) {
        for (int column = 0; column < std::ssize(craft.recipe[row]); ++column) {
            if (!craft.recipe[row][column].empty())
                found.push_back({craft.recipe[row][column], column, row});
        }
    }
    return moved_to_corner(std::move(found));
}

// Gives each wanted ingredient from `next` on an item of its own, trying every way.
bool can_assign(const Items& items, const Ingredients& wanted, Ingredients& given,
                std::size_t next = 0) {
    if (next == wanted.size()) return true;
    for (std::size_t i = next; i < given.size(); ++i) {
        // A name that has already failed in this place would fail again, so it is not tried twice.
        const auto is_same = [&](const Ingredient& tried) { return tried.name == given[i].name; };
        if (std::any_of(given.begin() + next, given.begin() + i, is_same) ||
            !items.matches(given[i].name, wanted[next].name))
            continue;
        // A wrong choice is undone by swapping back. If a wood group and then oak are wanted, and
        // oak and pine are given, oak first takes the group's place, pine fails as oak, and after
        // the swap back pine takes the group's place and oak its own.
        std::swap(given[next], given[i]);
        if (can_assign(items, wanted, given, next + 1)) return true;
        std::swap(given[next], given[i]);
    }
    return false;
}

// Works on its own copy of the given items, which can_assign() reorders. Shaped recipes are
// compared place by place, so mirroring a layout can stop it from matching.
bool fits(const Items& items, CraftType type, const Ingredients& wanted, Ingredients given) {
    if (type != CraftType::shaped) return can_assign(items, wanted, given);
    return std::ranges::equal(wanted, given, [&](const Ingredient& want, const Ingredient& have) {
        return want.column == have.column && want.row == have.row &&
               items.matches(have.name, want.name);
    });
}

CraftMethod method_of(CraftType type) {
    return type == CraftType::cooking ? CraftMethod::cooking
           : type == CraftType::fuel  ? CraftMethod::fuel
                                      : CraftMethod::normal;
}

// Two worn tools of one kind become one with the life that was left in both.
ItemStack repaired_tool(const Items& items, const ItemList& input, double additional_wear) {
    ItemList tools;
    std::ranges::copy_if(input, std::back_inserter(tools),
                         [](const ItemStack& stack) { return !stack.is_empty(); });
    if (tools.size() != 2 || tools[0].name() != tools[1].name() || tools[0].count() != 1 ||
        tools[1].count() != 1 || items.definition(tools[0]).type != ItemType::tool) {
        return {};
    }
    constexpr int full_life = MAX_WEAR + 1;
    ItemStack tool = tools[0];
    // The new wear is the sum of both wears less one full life, plus the additional share. Tools
    // worn by 3/4 and 1/2 have 1/4 and 1/2 left, so without additional wear the result is worn by
    // 1/4.
    tool.add_wear(floor_to_int(additional_wear * full_life + 0.5) - (full_life - tools[1].wear()));
    return tool;
}

CraftResult use_once(Items& items, const CraftRecipe& craft, ItemStack output, ItemList input) {
    CraftResult result = {.item = std::move(output)};
    if (craft.type == CraftType::cooking) result.time = craft.cooktime.value_or(DEFAULT_COOKTIME);
    if (craft.type == CraftType::fuel) result.time = craft.burntime.value_or(1);
    std::vector<Replacement> unused = craft.replacements;
    for (ItemStack& slot : input) {
        if (slot.is_empty()) continue;
        const ItemStack used = slot.take_item();
        const auto replacement = std::ranges::find_if(
            unused, [&](const Replacement& each) { return items.matches(used.name(), each.used); });
        // A slot whose last item was used takes the replacement itself. One that still holds items
        // cannot, so the replacement is handed over separately for the caller to place.
        if (replacement == unused.end()) continue;
        (slot.is_empty() ? slot : result.replacements.emplace_back()) =
            items.stack(replacement->left);
        unused.erase(replacement);
    }
    result.decremented_input = std::move(input);
    return result;
}

}  // namespace

std::optional<CraftResult> CraftMatcher::do_get_craft_result(CraftMethod method,
                                                             const ItemList& input, int width) {
    Items& items = core_.items;
    // ingredients_of() divides by the width, so 0 or less counts as 1.
    const Ingredients given = ingredients_of(input, std::max(1, width));
    if (given.empty()) return {};
    const CraftRecipe *best = nullptr, *repair = nullptr;
    std::ptrdiff_t fewest_groups = 0;
    for (const CraftRecipe& craft : core_.crafts.registered_crafts()) {
        if (method_of(craft.type) != method) continue;
        if (craft.type == CraftType::toolrepair) repair = &craft;
        const Ingredients wanted = ingredients_of(craft);
        // can_assign() does not notice surplus items in the grid, so the sizes are compared first.
        if (wanted.size() != given.size() || !fits(items, craft.type, wanted, given)) continue;
        // Ingredients must not be used up for an item of a module that is turned off.
        if (!items.stack(craft.output).is_known()) continue;
        const auto groups = std::ranges::count_if(
            wanted, [](const Ingredient& each) { return each.name.starts_with("group:"); });
        // On a tie the later recipe in the list wins.
        if (best && groups > fewest_groups) continue;
        best = &craft;
        fewest_groups = groups;
    }
    if (best) return use_once(items, *best, items.stack(best->output), input);
    const ItemStack tool =
        repair ? repaired_tool(items, input, repair->additional_wear.value_or(0)) : ItemStack();
    if (tool.is_empty()) return {};
    return use_once(items, *repair, tool, input);
}

}  // namespace tesselund::host
