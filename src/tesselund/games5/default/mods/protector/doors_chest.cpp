// Doors and a chest without an owner of their own: they serve whoever may build where they stand.
#include "tesselund/builtin/game/protection.h"
#include "tesselund/games5/default/mods/default/default.h"
#include "tesselund/games5/default/mods/doors/doors.h"
#include "tesselund/games5/default/mods/protector/internal.h"

namespace tesselund::protector {
namespace {

// Names both the node and the form that it opens.
constexpr const char* CHEST = "protector:chest";
// Must match the 8 by 4 grid that `chest_form` draws, or some slots could not be reached.
constexpr int CHEST_SLOTS = 8 * 4;
// Makes the protected form of a plain door or chest.
constexpr const char* SEAL = "default:copper_ingot";

// The one question behind opening a door, seeing the chest's form and moving its items, so that
// all of them follow the same rule.
bool may_use(Core& core, Cell cell, ObjectRef player) {
    return !builtin::is_barred(core, cell, player.get_player_name());
}

// The material is part of several names, which must exist in the doors module: "wood" takes the
// texture doors_door_wood.png and the item doors:door_wood, and makes protector:door_wood.
void register_door(const Protector& protector, std::string_view material,
                   std::string_view description, Groups groups, NodeSounds sounds) {
    Core& core = protector.core;
    const std::string name = concat("protector:door_", material);
    const Tile tile = concat("doors_door_", material, ".png^protector_logo.png");
    doors::register_(
        core, name,
        {.node = {.description = protector.translate(description),
                  .tiles = {tile.with_backface_culling(true)},
                  .inventory_image = concat("doors_item_", material, ".png^protector_logo.png"),
                  .groups = std::move(groups),
                  .sounds = std::move(sounds)},
         .can_open = [&core](Cell cell, ObjectRef player) { return may_use(core, cell, player); }});
    core.crafts.register_shapeless(name, {concat("doors:door_", material), SEAL});
}

// The inventory is addressed by position, so the form shows the chest at that cell: {1, -2, 3}
// becomes "nodemeta:1,-2,3". The two list rings let a shift-click send a stack from the chest to
// the player and back.
std::string chest_form(Cell cell) {
    const std::string chest = concat("nodemeta:", cell.x, ",", cell.y, ",", cell.z);
    return default_::themed_form({8, 9})
        .list(chest, "main", {0, 0.3}, {8, 4})
        .add(default_::player_main_list(4.85))
        .listring(chest, "main")
        .listring("current_player", "main")
        .add(default_::get_hotbar_bg(0, 4.85))
        .text();
}

void register_chest(const Protector& protector) {
    Core& core = protector.core;
    const std::string description = protector.translate("Protected Chest");
    // Answers how many items may pass: the whole stack or none. It serves both putting and taking,
    // and asks again at each transfer, because a form can stay open after the player has lost
    // access.
    const auto allow_transfer = [&core](Cell cell, const InventoryTransfer& transfer) {
        return may_use(core, cell, transfer.player) ? transfer.stack.count() : 0;
    };
    const char *top = "default_chest_top.png", *side = "default_chest_side.png";

    NodeDefinition chest = {
        .description = description,
        .tiles = {top, top, side, side, side, "default_chest_front.png^protector_logo.png"},
        .paramtype2 = ParamType2::facedir,
        .is_ground_content = false,
        .groups = {{"choppy", 2}, {"oddly_breakable_by_hand", 2}, {"unbreakable", 1}},
        .sounds = default_::node_sound_wood_defaults(),
        .allow_metadata_inventory_put = allow_transfer,
        .allow_metadata_inventory_take = allow_transfer,
        .on_blast = withstand_blast};
    // The description is captured by copy, because the local variable is gone by the time a chest
    // is placed. The inventory gets its size here, before anyone can put items into it.
    chest.on_construct = [&core, description](Cell cell) {
        core.world.get_meta(cell).set_string("infotext", description);
        core.world.get_inventory(cell).set_size("main", CHEST_SLOTS);
    };
    // Looks only at the contents, not at the player: a chest that still holds something cannot be
    // dug, so digging loses no items.
    chest.can_dig = [&core](Cell cell, ObjectRef) {
        return core.world.get_inventory(cell).is_empty("main");
    };
    // A player who may not use the chest gets no form and no message from here.
    chest.on_rightclick = [&core](Cell cell, NodeRecord, ObjectRef clicker, auto&&...) {
        if (may_use(core, cell, clicker)) {
            core.players.show_formspec(clicker.get_player_name(), CHEST, chest_form(cell));
        }
        return NewStack();
    };
    // Moves within the chest are checked too, but they carry a count of their own instead of a
    // stack.
    chest.allow_metadata_inventory_move = [&core](Cell cell, const InventoryMove& move) {
        return may_use(core, cell, move.player) ? move.count : 0;
    };
    // The definition is moved away here, so every callback must be set before this line.
    core.items.register_node(CHEST, std::move(chest));
    core.crafts.register_shapeless(CHEST, {"default:chest", SEAL});
}

}  // namespace

// The doors module is optional, and both its registration function and its items are needed for
// the doors. The chest relies only on the default module and is registered either way.
void load_doors_chest(const Protector& protector) {
    if (protector.core.modules.is_installed("doors")) {
        register_door(protector, "wood", "Protected Wooden Door",
                      {{"choppy", 2}, {"oddly_breakable_by_hand", 2}},
                      default_::node_sound_wood_defaults());
        register_door(protector, "steel", "Protected Steel Door", {{"cracky", 1}, {"level", 2}},
                      default_::node_sound_stone_defaults());
    }
    register_chest(protector);
}

}  // namespace tesselund::protector
