/*
 * Declares what the module depends on and, when it loads, builds the Armor table that its parts
 * share. The table's constructor reads the settings, so the parts can use them from the start. The
 * page and skin modules are chosen next, because load_pages already acts on the choice. Ordinary
 * pieces come last and fetch ARMOR_MATERIALS from the same table.
 */
#include <span>

#include "tesselund/games5/default/mods/harnock/harnock/internal.h"

namespace tesselund::harnock {
namespace {

std::string_view first_installed(const Modules& modules, std::span<const std::string_view> names) {
    for (const std::string_view name : names) {
        if (modules.is_installed(name)) return name;
    }
    return "";
}

void load(Core& core) {
    auto& armor = core.modules.emplace<Armor>(core);
    armor.page_module = first_installed(core.modules, PAGE_MODULES);
    armor.skin_module = first_installed(core.modules, SKIN_MODULES);

    load_pages(armor);
    load_inventory(armor);
    load_damage(armor);
    load_fire_and_water(armor);
    load_death(armor);
    load_admin(core);
    for (const BodyPart& part : BODY_PARTS) register_ordinary_pieces(core, part);
}

}  // namespace

Module module() {
    Texts optional = {"bones", "fire", "moreores", "ethereal", "crafting", "player_textures"};
    // Optional dependencies load first, so an installed page module can have its table ready when
    // load_pages looks for it.
    optional.insert(optional.end(), std::begin(PAGE_MODULES), std::end(PAGE_MODULES));
    optional.insert(optional.end(), std::begin(SKIN_MODULES), std::end(SKIN_MODULES));
    return {.name = ARMOR_MOD_NAME,
            .folder = "harnock/harnock",
            .depends = {"default"},
            .optional_depends = std::move(optional),
            .load = load};
}

}  // namespace tesselund::harnock
