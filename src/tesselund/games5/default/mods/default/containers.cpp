/*
 * Registers the chest, the locked chest and the bookshelf, and provides the functions that empty a
 * container into drops. An open container keeps its form in the node's metadata, where the engine
 * finds it on a click. The locked chest keeps none there: it checks the player on each click and
 * then sends the form itself. Both kinds can be dug only when empty, but a blast spills the open
 * ones, while the locked chest withstands it. The callbacks refer to the core, which must outlive
 * the registered nodes.
 */
#include "tesselund/builtin/game/protection.h"
#include "tesselund/games5/default/mods/default/default.h"
#include "tesselund/games5/default/mods/default/internal.h"

namespace tesselund::default_ {
namespace {

constexpr int COLUMNS = 8;
// These counts set both the size of the stored list and the rows drawn in the form, so the two
// cannot drift apart.
constexpr int CHEST_ROWS = 4, SHELF_ROWS = 2;

// The node's list on top of the player's; a quick move carries a stack between the two.
Form container_form(Form form, std::string_view location, std::string_view listname, int rows) {
    // Leaves a gap under the node's list, which starts at 0.3: four rows end at 4.3 and the
    // player's list begins at 4.85; two rows end at 2.3 and it begins at 2.85.
    const double hotbar_y = rows + 0.85;
    return form.list(location, listname, {0, 0.3}, {COLUMNS, double(rows)})
        .add(player_main_list(hotbar_y))
        .listring(location, listname)
        .listring("current_player", "main")
        .add(get_hotbar_bg(0, hotbar_y));
}

// The location depends on who shows the form. "current_name" works for a form stored in the node
// itself; one sent to a player has to name the node by its coordinates.
Form chest_form(std::string_view location) {
    return container_form(themed_form({8, 9}), location, "main", CHEST_ROWS);
}

// The form is 7 high where the chest's is 9, matching its two rows fewer.
Form shelf_form(std::string_view listname) {
    const Form head = Form::verbatim("size[8,7;]").add(gui_bg()).add(gui_bg_img()).add(gui_slots());
    return container_form(head, "context", listname, SHELF_ROWS);
}

// A container that anybody may use. It is dug only when empty, and a blast spills it.
struct OpenContainer {
    std::string listname;
    int rows;
    Form form;
    // What the log calls it.
    std::string noun;
};

// Takes the node by value and sets its construct, dig, move and blast callbacks, replacing those
// already there. Put and take callbacks are left alone, so callers set them beforehand.
void register_open_container(Core& core, std::string_view name, const OpenContainer& container,
                             NodeDefinition node) {
    // The container is copied into the callback, because callers pass a temporary. A chest gets 8
    // * 4 = 32 slots, a bookshelf 8 * 2 = 16. The form is written into each node when it is built,
    // so nodes already standing keep their old text when the form changes.
    node.on_construct = [&core, container](Cell cell) {
        const MetadataRef meta = core.world.get_meta(cell);
        meta.set_string("formspec", container.form.text());
        meta.inventory().set_size(container.listname, COLUMNS * container.rows);
    };
    node.can_dig = [&core, listname = container.listname](Cell cell, ObjectRef) {
        return core.world.get_inventory(cell).is_empty(listname);
    };
    node.on_metadata_inventory_move = [&core, noun = container.noun](Cell cell,
                                                                     const InventoryMove& move) {
        core.log.action(move.player.get_player_name(), " moves stuff in ", noun, " at ", cell);
    };
    // The full item name is worked out once, at registration, and kept for the node's own drop.
    node.on_blast = [&core, listname = container.listname, item = core.modules.checked_name(name)](
                        Cell cell, std::optional<double>) {
        return burst_container(core, cell, {listname}, item);
    };
    core.items.register_node(name, std::move(node));
}

// Whether the log names the item that is put or taken, or calls it "stuff".
enum class Naming { item, stuff };

// Sets only the put and take callbacks; moves within a container are logged elsewhere.
void log_transfers(Log& log, NodeDefinition& node, std::string_view noun, Naming naming) {
    // The spaces belong to the pieces: " moves ", "stuff" and " to bookshelf" follow the player's
    // name to make "sam moves stuff to bookshelf at" and the place. The callback holds its own
    // strings, so `noun` need only live through this call.
    const auto logger = [&](std::string verb, std::string_view preposition) {
        return [&log, naming, verb, place = concat(preposition, noun)](
                   Cell cell, const InventoryTransfer& transfer) {
            log.action(transfer.player.get_player_name(), verb,
                       naming == Naming::item ? transfer.stack.name() : "stuff", place, " at ",
                       cell);
        };
    };
    node.on_metadata_inventory_put = logger(" moves ", " to ");
    node.on_metadata_inventory_take = logger(" takes ", " from ");
}

NodeDefinition chest(Core& core, std::string_view description, std::string front) {
    const Tile top = "default_chest_top.png", side = "default_chest_side.png";
    // The six tiles are top, bottom, right, left, back and front, so only the last differs between
    // the chests.
    NodeDefinition node = {
        .description = std::string(description),
        .tiles = {top, top, side, side, side, std::move(front)},
        .paramtype2 = ParamType2::facedir,
        .is_ground_content = false,
        .legacy_facedir_simple = true,
        .groups = {{"choppy", 2}, {"oddly_breakable_by_hand", 2}},
        .sounds = node_sound_wood_defaults(),
    };
    // The description doubles as the log's noun: "Locked Chest" is logged as "locked chest".
    log_transfers(core.log, node, lower(description), Naming::item);
    return node;
}

// The one test behind opening, digging, moving, putting and taking. The bypass privilege comes
// before ownership; without it the name must equal the stored owner exactly.
bool has_locked_chest_privilege(Core& core, Cell cell, ObjectRef player) {
    const std::string& name = player.get_player_name();
    if (player && core.auth.has_privilege(name, builtin::PROTECTION_BYPASS)) return true;
    return name == core.world.get_meta(cell).get_string("owner");
}

// Writes the owner that the access test reads and the text that players see, so use this for a
// change of owner to keep the two in agreement.
void claim_chest(MetadataRef meta, std::string_view owner) {
    meta.set_string("owner", owner);
    meta.set_string("infotext", concat("Locked Chest (owned by ", owner, ")"));
}

// The form is not kept with the node, where everybody would be shown it.
void open_locked_chest(Core& core, Cell cell, ObjectRef player) {
    // A refused click ends without a message, and the clicker keeps the stack either way.
    if (!has_locked_chest_privilege(core, cell, player)) return;
    const Form form = chest_form(concat("nodemeta:", cell.x, ",", cell.y, ",", cell.z));
    core.players.show_formspec(player.get_player_name(), "default:chest_locked", form.text());
}

NodeDefinition locked_chest(Core& core) {
    NodeDefinition node = chest(core, "Locked Chest", "default_chest_lock.png");
    // The node is built before its placer is known, so the owner starts empty and after_place_node
    // fills it in.
    node.on_construct = [&core](Cell cell) {
        const MetadataRef meta = core.world.get_meta(cell);
        meta.set_string("owner", "");
        meta.inventory().set_size("main", COLUMNS * CHEST_ROWS);
    };
    node.after_place_node = [&core](Cell cell, ObjectRef placer, ItemStack&, const PointedThing&) {
        claim_chest(core.world.get_meta(cell), placer.get_player_name());
        // False lets the engine take the placed chest from the stack as usual.
        return false;
    };
    node.can_dig = [&core](Cell cell, ObjectRef digger) {
        // Both must hold: even the owner cannot dig a chest that still has something in it.
        return core.world.get_inventory(cell).is_empty("main") &&
               has_locked_chest_privilege(core, cell, digger);
    };
    node.on_rightclick = [&core](Cell cell, NodeRecord, ObjectRef clicker, ItemStack stack,
                                 const PointedThing&) {
        open_locked_chest(core, cell, clicker);
        return stack;
    };
    // Seeing the form gives no right to the contents, so each move is tested anew. The result is
    // the number of items allowed, and 0 refuses the move.
    node.allow_metadata_inventory_move = [&core](Cell cell, const InventoryMove& move) {
        return has_locked_chest_privilege(core, cell, move.player) ? move.count : 0;
    };
    node.allow_metadata_inventory_put = [&core](Cell cell, const InventoryTransfer& transfer) {
        return has_locked_chest_privilege(core, cell, transfer.player) ? transfer.stack.count() : 0;
    };
    // Copies the callback set just above, so it must come after it. The same rule then serves for
    // putting and taking.
    node.allow_metadata_inventory_take = node.allow_metadata_inventory_put;
    node.on_blast = withstand_blast;
    return node;
}

NodeDefinition bookshelf() {
    const Tile wood = "default_wood.png", books = "default_bookshelf.png";
    return {
        .description = "Bookshelf",
        .tiles = {wood, wood, wood, wood, books, books},
        .paramtype2 = ParamType2::facedir,
        .is_ground_content = false,
        .groups = {{"choppy", 3}, {"oddly_breakable_by_hand", 2}, {"flammable", 3}},
        .sounds = node_sound_wood_defaults(),
    };
}

}  // namespace

// Appends to `drops` without clearing it, so several lists can be gathered into one. Empty slots
// are left out.
void get_inventory_drops(Core& core, Cell cell, std::string_view listname, ItemList& drops) {
    for (ItemStack& stack : core.world.get_inventory(cell).get_list(listname)) {
        if (!stack.is_empty()) drops.push_back(std::move(stack));
    }
}

// The lists are read before the node is removed, since its inventory goes with it. A chest holding
// three stacks gives four drops: the stacks and the chest itself.
ItemList burst_container(Core& core, Cell cell, const Texts& listnames, std::string_view item) {
    ItemList drops;
    for (const std::string& listname : listnames) get_inventory_drops(core, cell, listname, drops);
    drops.push_back(core.items.stack(item, 1));
    core.world.remove_node(cell);
    return drops;
}

void register_shelf(Core& core, std::string_view name, const Shelf& shelf, NodeDefinition node) {
    // An item outside the shelf's group is refused; any rating but 0 lets the whole stack in.
    node.allow_metadata_inventory_put = [group = shelf.group](Cell, const InventoryTransfer& put) {
        return put.stack.group(group) != 0 ? put.stack.count() : 0;
    };
    // Must come before the registration below, which moves the node away.
    log_transfers(core.log, node, shelf.noun, Naming::stuff);
    register_open_container(core, name,
                            {shelf.listname, SHELF_ROWS, shelf_form(shelf.listname), shelf.noun},
                            std::move(node));
}

// The open chest and the bookshelf share one registration path. The locked chest is registered
// directly, because its own callbacks would be overwritten there.
void load_containers(Core& core) {
    register_open_container(core, "default:chest",
                            {"main", CHEST_ROWS, chest_form("current_name"), "chest"},
                            chest(core, "Chest", "default_chest_front.png"));
    core.items.register_node("default:chest_locked", locked_chest(core));
    register_shelf(core, "default:bookshelf",
                   {.listname = "books", .group = "book", .noun = "bookshelf"}, bookshelf());
}

}  // namespace tesselund::default_
