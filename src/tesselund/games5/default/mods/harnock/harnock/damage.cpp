// Damage wears the pieces, and the pieces may cancel it.
#include "tesselund/builtin/game/chatcommands.h"
#include "tesselund/games5/default/mods/harnock/harnock/internal.h"

namespace tesselund::harnock {
namespace {

// Anything harder kills outright, whatever the player wears.
constexpr int HARDEST_BLOW = -100;
// Lies beyond HARDEST_BLOW, so a change of this size passes through change_health with no wear
// taken and no chance to cancel it.
constexpr int KILLED_HP = -1001;

// The caller has already stored the emptied stack in both lists, so the totals worked out here
// leave the piece out. The page is redrawn after them, as it shows them.
void lose_piece(Armor& armor, ObjectRef player, const ItemDefinition& piece) {
    if (!piece.description.empty()) {
        armor.core.players.chat_send_player(player.get_player_name(),
                                            concat("Your ", piece.description, " got destroyed!"));
    }
    armor.set_player_armor(player);
    armor.update_inventory(player);
}

// Gives the summed heal chance. Every occupied slot counts, even one that the totals pass over.
double wear_pieces(Armor& armor, ObjectRef player, const Wearer& wearer) {
    // Kept apart from the player's totals until the loop ends, because lose_piece recomputes those
    // in the middle of it.
    int state = 0, count = 0;
    double heal = 0;
    for (int slot = 0; slot < ARMOR_SLOTS; ++slot) {
        ItemStack stack = wearer.player_inventory.get_stack("armor", slot);
        if (stack.is_empty()) continue;
        const ItemDefinition& piece = armor.core.items.definition(stack);
        stack.add_wear(piece.groups.get("armor_use"));
        wearer.armor_inventory.set_stack("armor", slot, stack);
        wearer.player_inventory.set_stack("armor", slot, stack);

        state += stack.wear();
        ++count;
        heal += piece.groups.get("armor_heal");
        if (stack.is_empty()) lose_piece(armor, player, piece);
    }
    ArmorTotals& totals = armor.def[wearer.name];
    totals.state = state;
    totals.count = count;
    return heal;
}

int change_health(Armor& armor, ObjectRef player, int change) {
    const std::optional<Wearer> wearer = armor.get_valid_player(player, "[on_hpchange]");
    // Healing and blows below -100 go through as they are; a blow of exactly -100 is still
    // handled.
    if (!wearer || change >= 0 || change < HARDEST_BLOW) return change;

    const double heal = wear_pieces(armor, player, *wearer) * armor.settings.ARMOR_HEAL_MULTIPLIER;
    // At a multiplier of 1, four diamond pieces with 8 each give 32: a roll of 20 cancels the
    // damage, a roll of 60 does not. The lowest roll is 1, so a heal of 0 never cancels. The wear
    // stays even when the damage is cancelled.
    const bool cancelled = heal > armor.core.random.between(1, 100);
    armor.update_armor(player);
    return cancelled ? 0 : change;
}

}  // namespace

void load_damage(Armor& armor) {
    Core& core = armor.core;
    core.hooks.on_player_hpchange.add(
        [&armor](ObjectRef player, int change) { return change_health(armor, player, change); });

    // It needs no privilege, so it must never read the name.
    builtin::register_chatcommand(core, "kill",
                                  {.params = "<name>",
                                   .description = "Kills player instantly",
                                   .func = [&core](std::string_view caller, std::string_view) {
                                       core.players.get_player_by_name(caller).set_hp(KILLED_HP);
                                       return builtin::CommandResult();
                                   }});
}

}  // namespace tesselund::harnock
