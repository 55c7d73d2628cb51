// What the module's files offer each other. Not for other modules.
#pragma once

#include "tesselund/games5/default/mods/harnock/harnock/harnock.h"

namespace tesselund::harnock {

// In the order of preference.
inline constexpr std::string_view PAGE_MODULES[] = {"inventory_plus", "unified_inventory",
                                                    "inventory_enhanced"};
inline constexpr std::string_view SKIN_MODULES[] = {"skins", "simple_skins", "u_skins", "wardrobe"};

// The table of the outside module that is in use; null when it is another kind of module.
template <class Table>
Table* outside_table(const Armor& armor, std::string_view module) {
    return module.empty() ? nullptr : armor.core.modules.find<Table>(module);
}

// The texture with which the player joins.
std::string choose_skin(const Armor& armor, std::string_view name);
// Gives the player their new skin, when the submitted form chose one.
void follow_skin_changes(Armor& armor, ObjectRef player, const Fields& fields);
void add_page_button(const Armor& armor, ObjectRef player);
// Takes a player who has died back to their first page.
void reset_page(const Armor& armor, ObjectRef player);

void load_pages(Armor& armor);
void load_inventory(Armor& armor);
void load_damage(Armor& armor);
void load_fire_and_water(Armor& armor);
void load_death(Armor& armor);
void load_admin(Core& core);

}  // namespace tesselund::harnock
