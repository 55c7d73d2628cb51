/*
 * Walks the registered recipes and logs each output or ingredient that resolves to no registered
 * item. Every item string is stripped to a bare name, passed through the aliases, then looked up
 * as an item and, failing that, as a group. Nothing is changed: the outcome is only logged and
 * printed.
 */
#include "tesselund/builtin/game/mod_debugging.h"

#include <algorithm>

namespace tesselund::builtin {
namespace {

// The item's name in an item string.
std::string strip_name(std::string_view itemstring) {
    // Quotes go first, so that a leading colon behind one is found too: `":a:b" 2` becomes `a:b`.
    std::string text = replace_all(itemstring, "\"", "");
    if (text.starts_with(':')) text.erase(0, 1);
    const Texts words = split(text, " ");
    return words.empty() ? text : words.front();
}

// Whether one item is in all the groups of "group:a,b".
bool group_exists(const Items& items, std::string_view name) {
    const Texts groups = split(replace_all(name, "group:", ""), ",");
    // One item must carry all the groups itself: for "group:a,b", one item in a and another in b
    // do not suffice.
    return std::ranges::any_of(items.registered_items(), [&](const auto& item) {
        return std::ranges::all_of(
            groups, [&](const std::string& group) { return item.second.groups.get(group) > 0; });
    });
}

void check_item(Core& core, const CraftRecipe& recipe, std::string_view itemstring) {
    std::string name = strip_name(itemstring);
    const Items::Aliases& aliases = core.items.registered_aliases();
    if (const auto alias = aliases.find(name); alias != aliases.end()) name = alias->second;
    if (!core.items.registered_items().contains(name) && !group_exists(core.items, name)) {
        core.log.error("missing item ", name, " in recipe for ", strip_name(recipe.output));
        core.print(recipe.from);
    }
}

void check_recipes(Core& core) {
    for (const CraftRecipe& recipe : core.crafts.registered_crafts()) {
        // A recipe without an output is skipped together with its ingredients.
        if (recipe.output.empty()) continue;
        check_item(core, recipe, recipe.output);
        for (const Texts& row : recipe.recipe) {
            for (const std::string& ingredient : row) check_item(core, recipe, ingredient);
        }
    }
}

}  // namespace

void load_mod_debugging(Core& core) {
    core.time.after(0, [&core] { check_recipes(core); });
    core.log.action("Mod debugging enabled");
}

}  // namespace tesselund::builtin
