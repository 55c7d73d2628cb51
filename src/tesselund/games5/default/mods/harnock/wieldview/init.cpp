/*
 * On every global step, compares the picture of each player's wielded item with the one last
 * stored in the armour's textures, and redraws the model only when they differ.
 */
#include "tesselund/games5/default/mods/harnock/harnock/harnock.h"
#include "tesselund/games5/default/mods/harnock/wieldview/wieldview.h"

namespace tesselund::wieldview {
namespace {

// Prefers the inventory image, then the first tile, as for a node without an image. The result is
// a view into the definition or a constant, so it must not outlive them.
std::string_view picture_of(const Items& items, const ItemStack& stack) {
    if (stack.is_empty()) return harnock::TRANSPARENT;
    const ItemDefinition& item = items.definition(stack);
    if (!item.inventory_image.empty()) return item.inventory_image;
    if (!item.tiles.empty()) return item.tiles.front().name;
    return harnock::TRANSPARENT;
}

void show_wielded_items(harnock::Armor& armor) {
    for (const ObjectRef player : armor.core.players.get_connected_players()) {
        const std::string_view picture = picture_of(armor.core.items, player.get_wielded_item());
        const auto textures = armor.textures.find(player.get_player_name());
        // Players without an entry are skipped rather than given one here.
        if (textures == armor.textures.end() || textures->second.wielditem == picture) continue;
        textures->second.wielditem = picture;
        armor.update_player_visuals(player);
    }
}

void load(Core& core) {
    auto& armor = core.modules.get<harnock::Armor>();
    core.hooks.globalstep.add([&armor](double) { show_wielded_items(armor); });
}

}  // namespace

Module module() {
    return {
        .name = "wieldview", .folder = "harnock/wieldview", .depends = {"harnock"}, .load = load};
}

}  // namespace tesselund::wieldview
