// What a joining player gets: the model, and the inventory through which they put pieces on.
#include <algorithm>

#include "tesselund/games5/default/mods/default/default.h"
#include "tesselund/games5/default/mods/harnock/harnock/internal.h"

namespace tesselund::harnock {
namespace {

constexpr std::string_view MODEL = "harnock_character.b3d";

// Keeps what the owner changed in the list that is saved.
void store_slots(Armor& armor, const InventoryRef& shown, ObjectRef owner,
                 std::initializer_list<int> slots) {
    // Only the slots that changed are copied, and the saved list is up to date before the totals
    // are worked out.
    for (const int slot : slots) {
        owner.get_inventory().set_stack("armor", slot, shown.get_stack("armor", slot));
    }
    armor.set_player_armor(owner);
    armor.update_inventory(owner);
}

// A return of 0 refuses the action, so nobody but the owner can move, put or take. A put lets in 1
// item, whatever the size of the stack.
DetachedInventoryCallbacks inventory_rules(Armor& armor, ObjectRef owner) {
    const auto store = [&armor, owner](const InventoryRef& shown, const InventoryTransfer& change) {
        store_slots(armor, shown, owner, {change.index});
    };
    return {
        .allow_move =
            [owner](const InventoryRef&, const InventoryMove& move) {
                return move.player == owner ? move.count : 0;
            },
        .allow_put = [owner](const InventoryRef&,
                             const InventoryTransfer& put) { return put.player == owner ? 1 : 0; },
        .allow_take =
            [owner](const InventoryRef&, const InventoryTransfer& take) {
                return take.player == owner ? take.stack.count() : 0;
            },
        .on_move =
            [&armor, owner](const InventoryRef& shown, const InventoryMove& move) {
                store_slots(armor, shown, owner, {move.from_index, move.to_index});
            },
        .on_put = store,
        .on_take = store,
    };
}

// Each recomputation after a join asks for the next, so that however many there are to be, one call
// at a time waits for its turn. Their times are counted from the join.
void recompute_after_join(Armor& armor, ObjectRef player, double joined, double round) {
    const ArmorSettings& settings = armor.settings;
    // A limit of 2.5 gives rounds 1 and 2. The negated test also stops on a limit that is NaN.
    if (!(round <= settings.ARMOR_INIT_TIMES)) return;
    // With a join at 100 and a delay of 5, the rounds are due at 105 and 110. If the first runs
    // only at 107, the second waits 3 seconds; a round already overdue waits 0.
    const double due = joined + settings.ARMOR_INIT_DELAY * round;
    armor.core.time.after(std::max(0.0, due - armor.core.time.get_gametime()),
                          [&armor, player, joined, round] {
                              armor.set_player_armor(player);
                              if (armor.page_module.empty()) armor.update_inventory(player);
                              recompute_after_join(armor, player, joined, round + 1);
                          });
}

void join(Armor& armor, ObjectRef player) {
    Core& core = armor.core;
    const std::string& name = player.get_player_name();
    default_::player_set_model(core, player, MODEL);

    const InventoryRef shown = core.inventories.create_detached(armor_inventory_name(name),
                                                                inventory_rules(armor, player));
    add_page_button(armor, player);
    // Sized before it is copied, so that a new player's shown list has its slots too.
    player.get_inventory().set_size("armor", ARMOR_SLOTS);
    shown.set_list("armor", player.get_inventory().get_list("armor"));

    // Clears what an earlier stay left behind. get_armor_formspec logs an error for a name missing
    // from either map, so both entries are made before the first recomputation is asked for.
    armor.def[name] = {};
    armor.textures[name] = {.skin = choose_skin(armor, name),
                            .preview = armor.default_skin + "_preview.png"};
    recompute_after_join(armor, player, core.time.get_gametime(), 1);
}

}  // namespace

// For "sam" it gives "sam_armor". join creates the inventory by this name and armor_location
// points forms to it, so both have to go through here.
std::string armor_inventory_name(std::string_view player_name) {
    return concat(player_name, "_armor");
}

void load_inventory(Armor& armor) {
    // The three textures stand in the order of ArmorTextureSet: skin, armour, wielded item. join
    // sets the model by the same MODEL, so it has to be registered before anyone joins.
    default_::player_register_model(
        armor.core, MODEL,
        {.animation_speed = 30,
         .textures = {armor.default_skin + ".png", TRANSPARENT, TRANSPARENT},
         .animations = {{"stand", {0, 79}},
                        {"lay", {162, 166}},
                        {"walk", {168, 187}},
                        {"mine", {189, 198}},
                        {"walk_mine", {200, 219}},
                        {"sit", {81, 160}}}});
    armor.core.hooks.on_joinplayer.add([&armor](ObjectRef player) { join(armor, player); });
}

}  // namespace tesselund::harnock
