// A dead player's pieces follow their other things into the bones.
#include "tesselund/builtin/game/dropping.h"
#include "tesselund/games5/default/mods/bones/bones.h"
#include "tesselund/games5/default/mods/harnock/harnock/internal.h"

namespace tesselund::harnock {
namespace {

// Runs some time after the death, so it works from the name and position noted then and never asks
// for the player, who may have left.
void hand_to_bones(const Armor& armor, const Wearer& dead, const ItemList& pieces) {
    World& world = armor.core.world;
    const auto has_bones = [&world](Position pos) {
        return world.get_node(nearest_cell(pos)).name() == bones::BONES;
    };
    // The bones may stand one node above the place of death. Where neither node holds them, the
    // pieces are thrown out at the upper one.
    const Position pos = has_bones(dead.pos) ? dead.pos : dead.pos.above();
    const bool found = has_bones(pos);
    if (!found) armor.core.log.warning("Failed to add armor to bones node.");

    const MetadataRef bones = world.get_meta(nearest_cell(pos));
    // Bones with another owner get nothing, and the pieces are thrown out there instead.
    const bool are_own = found && bones.get_string("owner") == dead.name;
    for (ItemStack piece : pieces) {
        if (are_own && bones.inventory().room_for_item("main", piece)) {
            // What add_item could not place comes back as the new piece; an empty one means that
            // nothing is left to drop.
            piece = bones.inventory().add_item("main", piece);
        }
        if (!piece.is_empty()) armor.drop_armor(pos, piece);
    }
}

void strip(Armor& armor, ObjectRef player) {
    const std::optional<Wearer> wearer = armor.get_valid_player(player, "[on_dieplayer]");
    if (!wearer) return;
    ItemList pieces;
    for (int slot = 0; slot < wearer->player_inventory.get_size("armor"); ++slot) {
        const ItemStack piece = wearer->armor_inventory.get_stack("armor", slot);
        if (piece.is_empty()) continue;
        pieces.push_back(piece);
        wearer->armor_inventory.set_stack("armor", slot, {});
        wearer->player_inventory.set_stack("armor", slot, {});
    }
    // Before any outside module is called, whose error would otherwise lose the pieces.
    if (!armor.settings.ARMOR_DESTROY) {
        // Captures copies of the wearer and the pieces, because strip has returned by the time
        // this runs.
        armor.core.time.after_holding_items(
            armor.settings.ARMOR_BONES_DELAY,
            [&armor, dead = *wearer, pieces] { hand_to_bones(armor, dead, pieces); });
    }
    armor.set_player_armor(player);
    reset_page(armor, player);
}

}  // namespace

void load_death(Armor& armor) {
    // With neither setting there is no handler, and the pieces stay in their slots through a
    // death. With both, ARMOR_DESTROY wins in strip.
    if (!armor.settings.ARMOR_DROP && !armor.settings.ARMOR_DESTROY) return;
    armor.drop_armor = [&core = armor.core](Position pos, const ItemStack& stack) {
        const auto sideways = [&core] { return double(core.random.between(-1, 1)); };
        builtin::toss_item(core, pos, stack, 5, sideways);
    };
    armor.core.hooks.on_dieplayer.add([&armor](ObjectRef player) { strip(armor, player); });
}

}  // namespace tesselund::harnock
