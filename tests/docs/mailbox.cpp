#include "tesselund/builtin/game/protection.h"
#include "tesselund/games5/default/mods/default/default.h"

namespace tesselund::mailbox {
namespace {

constexpr std::string_view FORM = "mailbox:mailbox";
constexpr int SLOTS = 8;

// Which mailbox each player has open: the form comes back with its fields alone.
struct Mailboxes {
    std::map<std::string, Cell, std::less<>> open;
};

// Its owner, or whoever may pass by protection.
bool may_open(Core& core, Cell cell, ObjectRef player) {
    const std::string& name = player.get_player_name();
    return name == core.world.get_meta(cell).get_string("owner") ||
           core.auth.has_privilege(name, builtin::PROTECTION_BYPASS);
}

// Shown to the owner alone, so it is not kept in the metadata, and names the list by its cell.
Form mailbox_form(Cell cell) {
    const std::string node = concat("nodemeta:", cell.x, ",", cell.y, ",", cell.z);
    return Form()
        .size({8, 6})
        .list(node, "letters", {0, 0.3}, {SLOTS, 1})
        .button_exit({0, 1.5}, {3, 0.8}, "burn", "Burn the letters")
        .list("current_player", "main", {0, 2.5}, {8, 4})
        .listring(node, "letters")
        .listring("current_player", "main");
}

void load(Core& core) {
    Mailboxes& mailboxes = core.modules.emplace<Mailboxes>();
    const auto after_place_node = [&core](Cell cell, ObjectRef placer, ItemStack&,
                                          const PointedThing&) {
        const MetadataRef meta = core.world.get_meta(cell);
        meta.set_string("owner", placer.get_player_name());
        meta.set_string("infotext", concat("Mailbox of ", placer.get_player_name()));
        meta.inventory().set_size("letters", SLOTS);
        return false;
    };
    // Digging it would lose the letters.
    const auto can_dig = [&core](Cell cell, ObjectRef digger) {
        return core.world.get_inventory(cell).is_empty("letters") && may_open(core, cell, digger);
    };
    const auto on_rightclick = [&core, &mailboxes](Cell cell, NodeRecord, ObjectRef clicker,
                                                   ItemStack stack, const PointedThing&) {
        if (may_open(core, cell, clicker)) {
            mailboxes.open.insert_or_assign(clicker.get_player_name(), cell);
            core.players.show_formspec(clicker.get_player_name(), FORM, mailbox_form(cell).text());
        }
        return stack;
    };
    // An answer is how many of the items may go: all that were asked for, or 0 to refuse.
    const auto allow_move = [&core](Cell cell, const InventoryMove& move) {
        return may_open(core, cell, move.player) ? move.count : 0;
    };
    const auto allow_put_or_take = [&core](Cell cell, const InventoryTransfer& transfer) {
        return may_open(core, cell, transfer.player) ? transfer.stack.count() : 0;
    };
    core.items.register_node("mailbox:mailbox",
                             {
                                 .description = "Mailbox",
                                 .tiles = {"mailbox.png"},
                                 .groups = {{"choppy", 2}},
                                 .sounds = default_::node_sound_wood_defaults(),
                                 .after_place_node = after_place_node,
                                 .can_dig = can_dig,
                                 .on_rightclick = on_rightclick,
                                 .allow_metadata_inventory_move = allow_move,
                                 .allow_metadata_inventory_put = allow_put_or_take,
                                 .allow_metadata_inventory_take = allow_put_or_take,
                             });

    // A form shown with `show_formspec` comes back here, under its name.
    core.hooks.on_player_receive_fields.add(
        [&core, &mailboxes](ObjectRef player, std::string_view form, const Fields& fields) {
            if (form != FORM) return false;
            const auto open = mailboxes.open.find(player.get_player_name());
            if (open != mailboxes.open.end() && fields.contains("burn") &&
                may_open(core, open->second, player))
                core.world.get_inventory(open->second).set_list("letters", ItemList(SLOTS));
            return true;
        });
}

}  // namespace

Module module() {
    return {.name = "mailbox", .depends = {"default"}, .load = load};
}

}  // namespace tesselund::mailbox
