/*
 * Carries out digging and punching, and works out and hands over what a node drops. load_digging
 * fills three slots in core.actions, and node_dig, node_punch and the handing over of drops go
 * through them, so whatever a slot holds at the time is what runs. A dig is checked first; then
 * the drops are drawn, the tool is worn, the drops are given, the node is removed and the hooks
 * run.
 */
#include "tesselund/builtin/game/digging.h"

#include <algorithm>

#include "tesselund/builtin/game/creative_mode.h"
#include "tesselund/builtin/game/dropping.h"
#include "tesselund/builtin/game/protection.h"

namespace tesselund::builtin {
namespace {

// An entry "~pick" fits any tool with "pick" in its name; without the tilde the names must be
// equal. No tool name fits nothing.
bool names_tool(const Texts& tools, std::optional<std::string_view> tool_name) {
    return tool_name && std::ranges::any_of(tools, [&](std::string_view tool) {
               return tool.starts_with('~') ? contains(*tool_name, tool.substr(1))
                                            : tool == *tool_name;
           });
}

bool is_granted(Random& random, const DropEntry& entry, std::optional<std::string_view> tool_name) {
    // An entry without a rarity is always lucky and draws no random number. One with a rarity
    // draws before the tool is looked at, so a wrong tool uses up a draw too.
    const bool lucky = !entry.rarity || random.one_in(*entry.rarity);
    return lucky && (!entry.tools || names_tool(*entry.tools, tool_name));
}

ItemList draw_drops(Core& core, const DropTable& table, std::optional<std::string_view> tool_name) {
    ItemList drops;
    int granted = 0;
    for (const DropEntry& entry : table.items) {
        if (!is_granted(core.random, entry, tool_name)) continue;
        for (const std::string& item : entry.items) drops.push_back(core.items.stack(item));
        // Counts granted entries, not items, so the order of the table matters: with a maximum of
        // 1 the first granted entry ends the draw. A maximum of 0 is never met and sets no limit.
        if (++granted == table.max_items) break;
    }
    return drops;
}

ItemList resolve_drop(Core& core, std::string_view node_name,
                      std::optional<std::string_view> tool_name) {
    if (const ItemDefinition* definition = core.items.find(node_name)) {
        const Drop& drop = definition->drop;
        if (const auto* item = std::get_if<std::string>(&drop)) return {core.items.stack(*item)};
        if (const auto* table = std::get_if<DropTable>(&drop)) {
            return draw_drops(core, *table, tool_name);
        }
    }
    // A node that is unknown, or whose drop is neither an item nor a table, drops one of itself.
    return {core.items.stack(node_name, 1)};
}

bool may_dig(Core& core, Cell cell, NodeRecord node, ObjectRef digger) {
    const NodeDefinition& definition = node.definition();
    const std::string player = digger.get_player_name();
    // can_dig is optional and is asked only about a diggable node. Protection comes after this, so
    // trying an undiggable node is not recorded as a violation.
    if (!definition.diggable || (definition.can_dig && !definition.can_dig(cell, digger))) {
        core.log.info(player, " tried to dig ", node.name(), " which is not diggable ", cell);
        return false;
    }
    if (is_barred(core, cell, player)) {
        core.log.action(player, " tried to dig ", node.name(), " at protected position ", cell);
        record_protection_violation(core, cell, player);
        return false;
    }
    return true;
}

void wear_tool(Core& core, ItemStack tool, NodeRecord node, ObjectRef digger) {
    const DigParams params =
        get_dig_params(node.definition().groups, core.items.tool_capabilities(tool));
    // A tool's own after_use takes the place of the usual wear, in creative mode too. If it
    // returns nothing, the hand is left as it is.
    if (const auto& after_use = core.items.definition(tool).after_use) {
        if (const NewStack used = after_use(tool, digger, node, params)) {
            put_in_hand(core, digger, tool, *used);
        }
    } else if (!is_creative(core)) {
        // The tool is a copy, so its wear counts only once it is put back into the hand.
        tool.add_wear(params.wear);
        digger.set_wielded_item(std::move(tool));
    }
}

void remove_dug_node(Core& core, Cell cell, NodeRecord node, ObjectRef digger) {
    const auto& after_dig_node = node.definition().after_dig_node;
    // Read while the node still stands, for the callback that runs after its removal, and only if
    // there is such a callback.
    const Metadata old_metadata =
        after_dig_node ? core.world.get_meta(cell).to_table() : Metadata{};
    core.world.remove_node(cell);
    if (after_dig_node) after_dig_node(cell, node, old_metadata, digger);
}

void dig(Core& core, Cell cell, NodeRecord node, ObjectRef digger) {
    if (!may_dig(core, cell, node, digger)) return;
    core.log.action(digger.get_player_name(), " digs ", node.name(), " at ", cell);

    const ItemStack tool = digger.get_wielded_item();
    // Drawn before wear_tool, which may change what the digger holds; the drops depend on the tool
    // that did the digging.
    const ItemList drops = get_node_drops(core, node.name(), tool.name());
    wear_tool(core, tool, node, digger);
    core.actions.handle_node_drops(cell, drops, digger);
    remove_dug_node(core, cell, node, digger);
    run_dignode_hooks(core, cell, node, digger);
}

void give_drops(Core& core, Cell cell, const ItemList& drops, ObjectRef digger) {
    const InventoryRef inventory = digger.get_inventory();
    // A digger without an inventory gets nothing, and nothing is scattered either.
    if (!inventory.exists()) return;
    // What add_item gives back, the part that did not fit, is passed on to be scattered at the
    // cell.
    for (const ItemStack& drop : drops) scatter_item(core, cell, inventory.add_item("main", drop));
}

void run_punchnode_hooks(Core& core, Cell cell, NodeRecord node, ObjectRef puncher,
                         const PointedThing& pointed) {
    for (const auto& hook : core.hooks.on_punchnode) hook.call(cell, node, puncher, pointed);
}

}  // namespace

ItemList get_node_drops(Core& core, std::string_view node_name,
                        std::optional<std::string_view> tool_name) {
    ItemList drops = resolve_drop(core, node_name, tool_name);
    // Callers get no empty stacks, though the list itself may be empty.
    std::erase_if(drops, std::mem_fn(&ItemStack::is_empty));
    return drops;
}

void node_dig(Core& core, Cell cell, NodeRecord node, ObjectRef digger) {
    core.actions.node_dig(cell, node, digger);
}

void node_punch(Core& core, Cell cell, NodeRecord node, ObjectRef puncher,
                const PointedThing& pointed) {
    core.actions.node_punch(cell, node, puncher, pointed);
}

void run_dignode_hooks(Core& core, Cell cell, NodeRecord old_node, ObjectRef digger) {
    // Each hook runs under the name of its own mod, and the earlier name is put back at the end. A
    // hook that digs another node comes through here again, and the inner call restores the name
    // that it found.
    const std::string caller = core.modules.running();
    for (const auto& hook : core.hooks.on_dignode) {
        core.modules.set_running(hook.mod_origin);
        hook.call(cell, old_node, digger);
    }
    core.modules.set_running(caller);
}

void load_digging(Core& core) {
    // The slots hold a reference to the core, not a copy, so it must outlive them.
    core.actions.node_dig = std::bind_front(dig, std::ref(core));
    core.actions.node_punch = std::bind_front(run_punchnode_hooks, std::ref(core));
    core.actions.handle_node_drops = std::bind_front(give_drops, std::ref(core));
}

}  // namespace tesselund::builtin
