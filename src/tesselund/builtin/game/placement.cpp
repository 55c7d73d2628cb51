/*
 * Turns a right click into a change of the world. The click goes through the replaceable
 * `core.actions.item_place`, whose built-in form first offers it to the pointed node's callback
 * and only then calls `item_place_node`. That picks a cell, checks protection, chooses param2,
 * checks the support of attached nodes, writes the node and lastly runs the callbacks. Stacks come
 * in by value and are handed back, so the returned stack is the one that counts.
 */
#include "tesselund/builtin/game/placement.h"

#include <algorithm>

#include "tesselund/builtin/game/facing.h"
#include "tesselund/builtin/game/item.h"
#include "tesselund/builtin/game/protection.h"

namespace tesselund::builtin {
namespace {

// The cell that a node placed so would take, if there is one.
std::optional<Cell> find_target(Core& core, std::string_view player, const PointedThing& pointed) {
    const NodeRecord under = core.world.get_node(pointed.under);
    const NodeRecord above = core.world.get_node(pointed.above);
    // Tested first, since a cell that is not loaded does not tell what stands there.
    if (under.is_ignore() || above.is_ignore()) {
        core.log.info(player, " tried to place node in unloaded position ", pointed.above);
        return std::nullopt;
    }
    // The pointed node wins over the cell in front of it: a click on a replaceable node replaces
    // that node, even when the other cell is free as well.
    if (under.definition().buildable_to) {
        core.log.info("node under is buildable to");
        return pointed.under;
    }
    if (above.definition().buildable_to) return pointed.above;

    core.log.info(player, " tried to place node in invalid position ", pointed.above,
                  ", replacing ", above.name());
    return std::nullopt;
}

// The first source that applies wins: the definition's fixed value, then the caller's, then a
// facing by `paramtype2`. It is 0 when none applies, as for a facedir node without a placer.
int choose_param2(Core& core, const NodeDefinition& definition, ObjectRef placer,
                  const PointedThing& pointed, std::optional<int> given) {
    if (definition.place_param2) return *definition.place_param2;
    if (given) return *given;
    if (definition.paramtype2 == ParamType2::wallmounted) {
        // Points from the new node to its holder: with under (0,0,0) and above (0,1,0) it is
        // (0,-1,0), straight down. `check_attached_node` turns the stored param2 back into a
        // direction to find the holder.
        return dir_to_wallmounted(pointed.under - pointed.above);
    }
    if (definition.paramtype2 == ParamType2::facedir && placer) {
        const int facedir = dir_to_facedir(pointed.above - placer.get_pos());
        core.log.action("facedir: ", facedir);
        return facedir;
    }
    return 0;
}

// Whether placing raises the level of the node that is there instead of replacing it. The old node
// must have levels, and the item must be the same node or one of its liquid alternatives.
bool adds_levels_to(NodeRecord old_node, std::string_view name) {
    const NodeDefinition& old = old_node.definition();
    return old.leveled.value_or(0) > 0 &&
           (name == old_node.name() || name == old.liquid_alternative_flowing ||
            name == old.liquid_alternative_source);
}

// Nothing on a floor, where the node stands upright and faces as it always does.
std::optional<int> facedir_against_face(Core& core, ObjectRef placer, const PointedThing& pointed) {
    if (!pointed.is_node()) return std::nullopt;
    // A pointed node that gets replaced offers no face to lean on, so it is treated like a floor.
    const bool replaces_pointed = core.world.get_node(pointed.under).definition().buildable_to;
    const Vector face = pointed.above - pointed.under;
    if (replaces_pointed || face.y > 0) return std::nullopt;
    if (face.y < 0) return FACEDIR_UPSIDE_DOWN + dir_to_facedir(pointed.above - placer.get_pos());
    // Seen steeply from above, a node lies down with its top to the side that the view leans to.
    return dir_to_facedir(face.below(2), true);
}

Placement click_or_place(Core& core, ItemStack stack, ObjectRef placer, const PointedThing& pointed,
                         std::optional<int> param2) {
    // Any result ends the click, even one whose stack is unchanged. The callee takes the stack by
    // const reference, so it is still whole for the move below.
    if (NewStack clicked = rightclick_pointed_node(core, stack, placer, pointed)) {
        return {std::move(*clicked)};
    }
    return item_place_node(core, std::move(stack), placer, pointed, param2);
}

}  // namespace

Placement item_place(Core& core, ItemStack stack, ObjectRef placer, const PointedThing& pointed,
                     std::optional<int> param2) {
    return core.actions.item_place(std::move(stack), placer, pointed, param2);
}

Placement item_place_node(Core& core, ItemStack stack, ObjectRef placer,
                          const PointedThing& pointed, std::optional<int> param2) {
    const ItemDefinition& definition = core.items.definition(stack);
    if (definition.type != ItemType::node || !pointed.is_node()) return {std::move(stack)};
    const std::string& item = definition.name;
    const std::string player = placer.get_player_name();

    const std::optional<Cell> target = find_target(core, player, pointed);
    if (!target) return {std::move(stack)};
    const Cell cell = *target;
    // Asked before anything is written, so a refusal leaves the world as it was and gives the
    // whole stack back.
    if (is_barred(core, cell, player)) {
        core.log.action(player, " tried to place ", item, " at protected position ", cell);
        record_protection_violation(core, cell, player);
        return {std::move(stack)};
    }
    core.log.action(player, " places node ", item, " at ", cell);

    const NodeRecord old_node = core.world.get_node(cell);
    const NodeRecord new_node =
        core.items.node(item, choose_param2(core, definition, placer, pointed, param2));
    // Needs the node with its chosen param2, because a wallmounted node finds its holder through
    // it.
    if (new_node.group("attached_node") != 0 && !check_attached_node(core, cell, new_node)) {
        core.log.action("attached node ", item, " can not be placed at ", cell);
        return {std::move(stack)};
    }

    if (adds_levels_to(old_node, item)) {
        // Here param2 serves as the number of levels, at least 1: a caller's 3 tries to add 3,
        // while none, 0 or a negative number tries 1. If only some of them fit, the item is still
        // spent.
        const int levels = std::max(param2.value_or(1), 1);
        // A node that is full already takes nothing, and so neither is the item taken.
        if (core.world.add_node_level(cell, levels, Compress::yes) == levels) {
            return {std::move(stack)};
        }
    } else {
        core.world.set_node(cell, new_node);
    }

    // Both results are stored before either is tested, so the hooks run even when the node's own
    // callback has already kept the item. They receive `new_node` also when only levels were
    // added.
    const bool kept_by_node =
        definition.after_place_node && definition.after_place_node(cell, placer, stack, pointed);
    const bool kept_by_hook =
        run_placenode_hooks(core, cell, new_node, placer, old_node, stack, pointed);
    if (!kept_by_node && !kept_by_hook) stack.take_item();
    return {std::move(stack), true};
}

ItemStack item_place_object(Core& core, ItemStack stack, ObjectRef, const PointedThing& pointed) {
    const std::optional<Position> pos = get_pointed_thing_position(pointed, true);
    // The item is taken only after `add_item` has succeeded, so a failed drop costs nothing.
    if (pos && !stack.is_empty() && add_item(core, *pos, stack.with_count(1))) stack.take_item();
    return stack;
}

ItemStack rotate_node(Core& core, ItemStack stack, ObjectRef placer, const PointedThing& pointed) {
    // Empty on a floor, and then the built-in placing leaves the facing to `choose_param2`.
    const std::optional<int> facedir = facedir_against_face(core, placer, pointed);
    return item_place(core, std::move(stack), placer, pointed, facedir).stack;
}

NewStack rightclick_pointed_node(Core& core, const ItemStack& stack, ObjectRef placer,
                                 const PointedThing& pointed) {
    if (!pointed.is_node() || !placer || placer.get_player_control().sneak) return std::nullopt;
    const NodeRecord node = core.world.get_node(pointed.under);
    const auto& on_rightclick = node.definition().on_rightclick;
    if (!on_rightclick) return std::nullopt;
    // A callback that returns nothing leaves the stack as it was. The result therefore holds a
    // stack whenever a callback ran, which keeps `click_or_place` from placing a node as well.
    return on_rightclick(pointed.under, node, placer, stack, pointed).value_or(stack);
}

bool run_placenode_hooks(Core& core, Cell cell, NodeRecord new_node, ObjectRef placer,
                         NodeRecord old_node, ItemStack& stack, const PointedThing& pointed) {
    // There is no early exit: a hook that asks to keep the item does not stop the later ones from
    // running.
    bool keep = false;
    for (const auto& hook : core.hooks.on_placenode) {
        if (hook.call(cell, new_node, placer, old_node, stack, pointed)) keep = true;
    }
    return keep;
}

bool check_attached_node(const Core& core, Cell cell, NodeRecord node) {
    // A param2 that yields no direction counts as hanging from the cell above. Nodes that are not
    // wallmounted stand on the cell below.
    const Cell holder = node.definition().paramtype2 == ParamType2::wallmounted
                            ? cell + wallmounted_to_dir(node.param2).value_or(Cell{}.above())
                            : cell.below();
    const NodeRecord support = core.world.get_node(holder);
    // A wall that is merely not loaded still holds its torch.
    return support.definition().walkable || support.is_ignore();
}

void load_placement(Core& core) {
    // `std::ref` binds this very core rather than a copy. Assigning another function later changes
    // the click for `item_place` and `rotate_node` alike, as both go through this member.
    core.actions.item_place = std::bind_front(click_or_place, std::ref(core));
    core.actions.item_secondary_use = [](ItemStack stack, ObjectRef) { return stack; };
}

}  // namespace tesselund::builtin
