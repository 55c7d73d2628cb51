// The armour page: the player's whole inventory form, or one page of an outside module's.
#include "tesselund/builtin/game/creative_mode.h"
#include "tesselund/games5/default/mods/harnock/harnock/internal.h"

namespace tesselund::harnock {
namespace {

constexpr XY PAGE_SIZE = {8, 8.5}, PREVIEW_SIZE = {2, 4};

// Null unless "inventory_plus" is the page module in use, so callers test the pointer to choose a
// branch; unified_inventory works the same way.
InventoryPlus* inventory_plus(const Armor& armor) {
    return outside_table<InventoryPlus>(armor, armor.page_module);
}

UnifiedInventory* unified_inventory(const Armor& armor) {
    return outside_table<UnifiedInventory>(armor, armor.page_module);
}

std::string armor_location(std::string_view name) {
    return "detached:" + armor_inventory_name(name);
}

// Two columns by three rows show the 6 slots of ARMOR_SLOTS, and have to change with it.
Form armor_grid(std::string_view name, double y) {
    return Form().list(armor_location(name), "armor", {0, y}, {2, 3});
}

Form armor_ring(std::string_view name) {
    return Form().listring("current_player", "main").listring(armor_location(name), "armor");
}

// The words after the colons are placeholders that fill_template replaces, so both have to spell
// them alike.
Form totals_labels(double y) {
    return Form()
        .label({5, y}, "Level: armor_level")
        .label({5, y + 0.5}, "Heal:  armor_heal")
        .label({5, y + 1}, "Fire:  armor_fire")
        .label({5, y + 1.5}, "Radiation:  armor_radiation");
}

Form crafting_template() {
    return Form()
        .size(PAGE_SIZE)
        .image({2, 0.5}, PREVIEW_SIZE, "armor_preview")
        .list("current_player", "main", {0, 4.5}, {8, 4})
        .list("current_player", "craft", {4, 1}, {3, 3})
        .list("current_player", "craft_result", {7, 2}, {1, 1})
        .listring("current_player", "main")
        .listring("current_player", "craft");
}

// The armour slots are absent here, since their location holds the player's name;
// get_armor_formspec adds them for each player.
Form inventory_plus_template() {
    return Form()
        .size(PAGE_SIZE)
        .button({0, 0}, {2, 0.5}, "main", "Back")
        .image({2.5, 0.5}, PREVIEW_SIZE, "armor_preview")
        .add(totals_labels(1))
        .list("current_player", "main", {0, 4.5}, {8, 4});
}

// A name may spell a placeholder: so the preview goes in last, and the caller adds whatever holds
// the player's name afterwards.
std::string fill_template(std::string page, const ArmorTotals& totals, std::string_view preview) {
    // Every occurrence is replaced, wherever it stands. For a player called "armor_level" the
    // grid's location is "detached:armor_level_armor", which would be ruined if the grid were
    // added before this step.
    page = replace_all(page, "armor_level", to_text(totals.level));
    page = replace_all(page, "armor_heal", to_text(totals.heal));
    page = replace_all(page, "armor_fire", to_text(totals.fire));
    page = replace_all(page, "armor_radiation", to_text(totals.radiation));
    return replace_all(page, "armor_preview", formspec_escape(preview));
}

// Builds its own page instead of using the stored formspec, because the caller says where the
// page's area begins. A name without totals or textures gets default entries here, where
// get_armor_formspec would log an error.
std::string unified_page(Armor& armor, const std::string& name, double top) {
    Form page;
    page.element("background", {XY{0.06, top}, XY{7.92, 7.52}, "harnock_ui_form.png"})
        .label({0, top}, "Armor")
        .image({2.5, top}, PREVIEW_SIZE, "armor_preview")
        .add(totals_labels(top));
    return fill_template(page.text(), armor.def[name], armor.textures[name].preview) +
           armor_grid(name, top).add(armor_ring(name)).text();
}

void receive_fields(Armor& armor, ObjectRef player, const Fields& fields) {
    const auto wearer = armor.get_valid_player(player, "[on_player_receive_fields]");
    if (!wearer || armor.page_module == "inventory_enhanced") return;
    // The field "armor" is the button from add_page_button. Pressing it only opens the page, so no
    // skin change is looked for.
    if (const InventoryPlus* pages = inventory_plus(armor); pages && fields.contains("armor")) {
        pages->set_inventory_formspec(player, armor.get_armor_formspec(wearer->name));
        return;
    }
    follow_skin_changes(armor, player, fields);
}

}  // namespace

std::string Armor::get_armor_formspec(std::string_view name) const {
    const auto missing = [&](std::string_view what) {
        core.log.error("harnock: ", what, "[", name, "] is nil [get_armor_formspec]");
        return std::string();
    };
    // Uses find, since a const function cannot let the map create a missing entry; a name without
    // one is logged and gives an empty text.
    const auto looks = textures.find(name);
    if (looks == textures.end()) return missing("Player texture");
    const auto totals = def.find(name);
    if (totals == def.end()) return missing("Armor def");
    return fill_template(formspec, totals->second, looks->second.preview) +
           armor_grid(name, 1).text();
}

void Armor::update_inventory(ObjectRef player) const {
    const std::optional<Wearer> wearer = get_valid_player(player, "[update_inventory]");
    if (!wearer) return;
    const std::string& name = wearer->name;

    if (const UnifiedInventory* unified = unified_inventory(*this)) {
        const auto page = unified->current_page.find(name);
        // Redrawn only while the armour page is open, or a change of armour would pull the player
        // away from another page.
        if (page != unified->current_page.end() && page->second == "armor") {
            unified->set_inventory_formspec(player, "armor");
        }
    } else if (const InventoryPlus* plus = inventory_plus(*this)) {
        const std::string page = get_armor_formspec(name) + armor_ring(name).text();
        // The form that the player has is recognised as the armour page by the slots' location in
        // its text.
        if (contains(player.get_inventory_formspec(), armor_location(name))) {
            plus->set_inventory_formspec(player, page);
        }
    } else if (page_module.empty() && !builtin::is_creative(core)) {
        // Replaces the player's whole inventory form. It is left alone in creative mode, and with
        // "inventory_enhanced" none of the branches applies.
        player.set_inventory_formspec(get_armor_formspec(name));
    }
}

void add_page_button(const Armor& armor, ObjectRef player) {
    if (const InventoryPlus* plus = inventory_plus(armor)) {
        plus->register_button(player, "armor", "Armor");
    }
}

void reset_page(const Armor& armor, ObjectRef player) {
    if (const UnifiedInventory* unified = unified_inventory(armor)) {
        unified->set_inventory_formspec(player, "craft");
    } else if (const InventoryPlus* plus = inventory_plus(armor)) {
        // Without a main page nothing is set, and the player keeps the form they have.
        if (const auto page = plus->get_formspec(player, "main")) {
            plus->set_inventory_formspec(player, *page);
        }
    } else {
        armor.update_inventory(player);
    }
}

void load_pages(Armor& armor) {
    InventoryPlus* plus = inventory_plus(armor);
    armor.formspec = (plus ? inventory_plus_template() : crafting_template()).text();
    if (plus && armor.core.modules.is_installed("crafting")) {
        // Takes the place of the module's own function for everyone who calls it through the
        // table. It gives no page, so reset_page sets no form after a death.
        plus->get_formspec = [](ObjectRef, std::string_view) { return std::nullopt; };
    }
    if (const UnifiedInventory* unified = unified_inventory(armor)) {
        unified->register_button("armor", {.type = "image", .image = "inventory_plus_armor.png"});
        unified->register_page("armor", {[&armor](ObjectRef player, double top) {
                                   return unified_page(armor, player.get_player_name(), top);
                               }});
    }
    armor.core.hooks.on_player_receive_fields.add(
        [&armor](ObjectRef player, std::string_view, const Fields& fields) {
            receive_fields(armor, player, fields);
            // False lets other handlers have the form as well.
            return false;
        });
}

}  // namespace tesselund::harnock
