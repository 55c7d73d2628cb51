// The plain stand, and the locked one that serves only its owner.
#include <algorithm>

#include "tesselund/builtin/game/protection.h"
#include "tesselund/games5/default/mods/default/default.h"
#include "tesselund/games5/default/mods/harnock/harnock_stand/internal.h"

namespace tesselund::harnock_stand {
namespace {

constexpr const char* STAND = "harnock_stand:armor_stand";
constexpr const char* LOCKED_STAND = "harnock_stand:locked_armor_stand";
constexpr double SECONDS_AFTER_BLAST = 1;

// The form refers to its node as "current_name" and holds no position, so the same text serves
// every stand.
std::string stand_form() {
    Form form = default_::themed_form({8, 7});
    form.add(default_::get_hotbar_bg(0, 3));
    for (int index = 0; const char* list : LISTS) {
        // Lays the four slots out two by two: index 0 is at (3, 0.5), and index 3, in column 1 and
        // row 1, is at (4, 1.5).
        const int column = index % 2, row = index / 2;
        const XY at = {3.0 + column, 0.5 + row};
        // Slot and picture share one place. "armor_head" gets the picture
        // "harnock_stand_head.png", so a new list also needs a picture named this way.
        form.list("current_name", list, at, {1, 1})
            .image(at, {1, 1}, replace_all(list, "armor_", "harnock_stand_") + ".png");
        ++index;
    }
    return form.add(default_::player_main_list(3)).text();
}

// Gives a new stand its form and its four slots of one stack each. The list names must be those of
// LISTS, which the form, can_dig and the figure use as well.
void construct(Core& core, Cell cell) {
    const MetadataRef meta = core.world.get_meta(cell);
    meta.set_string("formspec", stand_form());
    meta.set_string("infotext", "Armor Stand");
    for (const char* list : LISTS) meta.inventory().set_size(list, 1);
}

// The list's name doubles as the group that a piece must have. One item at most goes in, even from
// a larger stack, because outfit_texture shows only a stack of exactly one. A piece with several
// of the groups fits each matching slot.
int allow_put(const Core& core, const InventoryTransfer& put) {
    return core.items.definition(put.stack).groups.has(put.listname) ? 1 : 0;
}

// The owner's name is compared with the one in the node's metadata. Holders of the protection
// bypass privilege pass for every stand.
bool is_owner(Core& core, Cell cell, ObjectRef player) {
    const std::string& name = player.get_player_name();
    return name == core.world.get_meta(cell).get_string("owner") ||
           core.auth.has_privilege(name, builtin::PROTECTION_BYPASS);
}

NodeDefinition plain_stand(Core& core) {
    // Takes and ignores whatever follows the cell, so that one function fits three callbacks with
    // different parameters. After destruction the node is no longer a stand, so the same call
    // removes the figure.
    const auto update = [&core](Cell cell, auto&&...) { update_display(core, cell); };
    NodeDefinition stand = {.description = "Armor stand",
                            .drawtype = DrawType::mesh,
                            .mesh = "harnock_stand.obj",
                            .tiles = {"default_wood.png", "default_steel_block.png"},
                            .paramtype = ParamType::light,
                            .paramtype2 = ParamType2::facedir,
                            .walkable = false,
                            .selection_box = NodeBox::of(Box{-0.5, -0.5, -0.5, 0.5, 1.4, 0.5}),
                            .groups = {{"choppy", 2}, {"oddly_breakable_by_hand", 2}},
                            .sounds = default_::node_sound_wood_defaults(),
                            .after_destruct = update,
                            .on_metadata_inventory_put = update,
                            .on_metadata_inventory_take = update};
    stand.on_construct = [&core](Cell cell) { construct(core, cell); };
    // The new figure needs no dressing or turning here, as it calls update_display on activation.
    stand.after_place_node = [&core](Cell cell, auto&&...) {
        core.objects.add_entity(cell, DISPLAY);
        return false;
    };
    // All four slots must be empty, or the pieces in them would be lost with the node.
    stand.can_dig = [&core](Cell cell, ObjectRef) {
        return std::ranges::all_of(
            LISTS, [&](const char* list) { return core.world.get_inventory(cell).is_empty(list); });
    };
    // No moves between slots, since this callback does not check the group. A piece changes slots
    // by way of the player's inventory, where allow_put checks it.
    stand.allow_metadata_inventory_move = [](Cell, const InventoryMove&) { return 0; };
    stand.allow_metadata_inventory_put = [&core](Cell, const InventoryTransfer& put) {
        return allow_put(core, put);
    };
    // The handler returns no drops and does not remove the node itself. The figure goes at once,
    // and a second later update_display makes a new one if a stand is still in the cell.
    stand.on_blast = [&core](Cell cell, std::optional<double>) {
        find_display(core, cell).remove();
        core.time.after(SECONDS_AFTER_BLAST, [&core, cell] { update_display(core, cell); });
        return ItemList();
    };
    return stand;
}

// Starts from the plain stand and replaces only what depends on the owner. Digging keeps the plain
// rule, so there the slots decide and not the owner.
NodeDefinition locked_stand(Core& core) {
    NodeDefinition stand = plain_stand(core);
    stand.description = "Locked Armor stand";
    stand.on_construct = [&core](Cell cell) {
        construct(core, cell);
        // Stays empty until after_place_node writes the placer's name, so a stand that gets into
        // the world without that callback has no named owner.
        core.world.get_meta(cell).set_string("owner", "");
    };
    stand.after_place_node = [&core](Cell cell, ObjectRef placer, auto&&...) {
        core.objects.add_entity(cell, DISPLAY);
        const MetadataRef meta = core.world.get_meta(cell);
        const std::string& owner = placer.get_player_name();
        meta.set_string("owner", owner);
        meta.set_string("infotext", concat("Armor Stand (owned by ", owner, ")"));
        return false;
    };
    // Ownership comes first, then the same group rule as for the plain stand.
    stand.allow_metadata_inventory_put = [&core](Cell cell, const InventoryTransfer& put) {
        return is_owner(core, cell, put.player) ? allow_put(core, put) : 0;
    };
    // All or nothing: the owner may take the whole stack, and anyone else gets 0.
    stand.allow_metadata_inventory_take = [&core](Cell cell, const InventoryTransfer& take) {
        return is_owner(core, cell, take.player) ? take.stack.count() : 0;
    };
    return stand;
}

}  // namespace

void load_nodes(Core& core) {
    core.items.register_node(STAND, plain_stand(core));
    core.items.register_node(LOCKED_STAND, locked_stand(core));

    const std::string post = "default:fence_wood", steel = "default:steel_ingot";
    core.crafts.register_shaped(STAND, {{"", post, ""}, {"", post, ""}, {steel, steel, steel}});
    core.crafts.register_shaped(LOCKED_STAND, {Texts{STAND, steel}});
}

}  // namespace tesselund::harnock_stand
