// The bones node: who may take from it, and the ways in which it is emptied.
#include "tesselund/builtin/game/protection.h"
#include "tesselund/games5/default/mods/bones/internal.h"
#include "tesselund/games5/default/mods/default/default.h"

namespace tesselund::bones {
namespace {

// A punch moves the contents over to the puncher, slot by slot, and clears the bones away once all
// of it has found room.
void collect(Core& core, Cell cell, ObjectRef player) {
    if (!is_owner(core, cell, player.get_player_name())) return;
    const MetadataRef meta = core.world.get_meta(cell);
    // Bones placed from the item have no infotext, so a punch does not pick them up.
    const bool made_at_a_death = !meta.get_string("infotext").empty();
    if (!made_at_a_death) return;

    const InventoryRef bones = meta.inventory(), carried = player.get_inventory();
    for (int slot = 0; slot < bones.get_size("main"); ++slot) {
        const ItemStack stack = bones.get_stack("main", slot);
        if (stack.is_empty()) continue;
        // Stops at the first stack that does not fit whole. What was moved so far stays with the
        // player, the rest stays in the bones, and another punch carries on from there.
        if (!carried.room_for_item("main", stack)) return;
        bones.set_stack("main", slot, carried.add_item("main", stack));
    }
    give_or_drop(core, player, core.items.stack(BONES), cell);
    core.world.remove_node(cell);
}

// The node is already gone when this runs, so the items come from the metadata saved at the
// digging.
void hand_out(Core& core, Cell cell, const Metadata& dug, ObjectRef digger) {
    const auto list = dug.inventory.find("main");
    if (list == dug.inventory.end()) return;
    for (const ItemStack& stack : list->second) {
        if (!stack.is_empty()) give_or_drop(core, digger, stack, cell);
    }
}

// False while it is too early.
bool share(Core& core, Cell cell, Sharing sharing) {
    const MetadataRef meta = core.world.get_meta(cell);
    // Where sharing starts early, "time" already lies further back, so the delay itself is the
    // same for all bones.
    if (core.time.get_gametime() < meta.get_int("time") + sharing.share_bones_time) return false;
    // The name has to be read for the text before the owner is cleared. An empty owner is what
    // makes `is_owner` true for everybody.
    meta.set_string("infotext", concat(meta.get_string("owner"), "'s old bones"));
    meta.set_string("owner", "");
    return true;
}

// The `allow_` functions answer with the number of items that may be moved, 0 being a refusal.
void add_inventory_rules(Core& core, NodeDefinition& node) {
    node.allow_metadata_inventory_move = [&core](Cell cell, const InventoryMove& move) {
        return is_owner(core, cell, move.player.get_player_name()) ? move.count : 0;
    };
    // Nobody can put anything into bones, not even their owner.
    node.allow_metadata_inventory_put = [](Cell, const InventoryTransfer&) { return 0; };
    node.allow_metadata_inventory_take = [&core](Cell cell, const InventoryTransfer& take) {
        return is_owner(core, cell, take.player.get_player_name()) ? take.stack.count() : 0;
    };
    // Taking the last item through the form removes the node, and no bones item is handed out for
    // it.
    node.on_metadata_inventory_take = [&core](Cell cell, const InventoryTransfer&) {
        if (core.world.get_inventory(cell).is_empty("main")) core.world.remove_node(cell);
    };
}

}  // namespace

// An empty owner means free for all, which covers bones placed from the item as well as those
// already shared. Holders of the bypass privilege may take from any.
bool is_owner(Core& core, Cell cell, std::string_view name) {
    const std::string owner = core.world.get_meta(cell).get_string("owner");
    return owner.empty() || owner == name ||
           core.auth.has_privilege(name, builtin::PROTECTION_BYPASS);
}

void load_node(Core& core, Sharing sharing) {
    NodeDefinition node = {
        .description = "Bones",
        .tiles = {"bones_top.png^[transform2", "bones_bottom.png", "bones_side.png",
                  "bones_side.png", "bones_rear.png", "bones_front.png"},
        .paramtype2 = ParamType2::facedir,
        .groups = {{"dig_immediate", 2}},
        .sounds = default_::node_sound_gravel_defaults(),
        .on_blast = withstand_blast};
    // Empty bones can be dug by anybody. `may_replace` asks this too, so a stranger's full bones
    // are not overwritten by a new death.
    node.can_dig = [&core](Cell cell, ObjectRef digger) {
        return is_owner(core, cell, digger.get_player_name()) ||
               core.world.get_inventory(cell).is_empty("main");
    };
    node.after_dig_node = [&core](Cell cell, NodeRecord, const Metadata& dug, ObjectRef digger) {
        hand_out(core, cell, dug, digger);
    };
    node.on_punch = [&core](Cell cell, NodeRecord, ObjectRef puncher, const PointedThing&) {
        collect(core, cell, puncher);
    };
    // Returning true runs the timer again, hence the negation: it repeats while it is too early
    // and stops once the bones are shared.
    node.on_timer = [&core, sharing](Cell cell, double) { return !share(core, cell, sharing); };
    add_inventory_rules(core, node);
    core.items.register_node(BONES, std::move(node));
}

}  // namespace tesselund::bones
