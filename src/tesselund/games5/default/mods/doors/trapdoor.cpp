/*
 * Registers a trapdoor as two nodes: a closed one lying at the bottom of its cell and an open one
 * standing against a side. The suffix of the name alone tells them apart, and `swing` adds it or
 * cuts it off to find the other form. Both names go into the `Leaves` table with the same
 * functions, through which `DoorObject` moves them.
 */
#include "tesselund/builtin/game/creative_mode.h"
#include "tesselund/games5/default/mods/doors/leaf.h"

namespace tesselund::doors {
namespace {

constexpr std::string_view OPEN_SUFFIX = "_open";
constexpr Box LYING = {-0.5, -0.5, -0.5, 0.5, -6 / 16., 0.5};
constexpr Box STANDING = {-0.5, -0.5, 6 / 16., 0.5, 0.5, 0.5};

bool is_open(Core&, Cell, NodeRecord node) {
    return node.name().ends_with(OPEN_SUFFIX);
}

void swing(Core& core, Cell cell, NodeRecord node) {
    const bool closing = is_open(core, cell, node);
    play_swing_sound(core, cell, node.definition().extra[closing ? "sound_close" : "sound_open"]);
    const std::string& name = node.name();
    // doors:hatch becomes doors:hatch_open, and cutting off the five characters of the suffix
    // leads back. param2 keeps the facing.
    NodeRecord swung = core.items.node(
        closing ? name.substr(0, name.size() - OPEN_SUFFIX.size()) : concat(name, OPEN_SUFFIX),
        node.param2);
    // With this paramtype, param1 holds the cell's light, which the swap would otherwise
    // overwrite.
    swung.param1 = node.param1;
    core.world.swap_node(cell, swung);
}

NodeDefinition either_form(Core& core, const std::string& name,
                           const TrapdoorDefinition& trapdoor) {
    NodeDefinition node = trapdoor.node;
    hinge(core, node, name, trapdoor.protected_);
    node.drawtype = DrawType::nodebox;
    node.extra.set("tile_front", trapdoor.tile_front);
    node.extra.set("tile_side", trapdoor.tile_side);
    node.extra.set("sound_open", trapdoor.sound_open);
    node.extra.set("sound_close", trapdoor.sound_close);
    if (trapdoor.protected_) {
        node.after_place_node = [&core](Cell cell, ObjectRef placer, ItemStack&,
                                        const PointedThing&) {
            lock(core, cell, placer);
            // True tells the engine not to take the placed item from the stack.
            return builtin::is_creative(core);
        };
    }
    return node;
}

}  // namespace

void register_trapdoor(Core& core, std::string_view name, TrapdoorDefinition definition) {
    const std::string closed_name = core.modules.checked_name(full_name(name));
    const std::string open_name = concat(closed_name, OPEN_SUFFIX);
    // These refer into `definition`, so it has to stay whole until the tiles are set; `can_open`
    // is moved out of it at the very end.
    const std::string& front = definition.tile_front;
    const std::string& side = definition.tile_side;
    require_groups(closed_name, definition.node.groups);
    if (front.empty() || side.empty()) {
        throw Error(concat("The definition of ", closed_name, " needs tile_front and tile_side"));
    }

    NodeDefinition closed = either_form(core, closed_name, definition);
    NodeDefinition open = closed;

    closed.tiles = {front, front + "^[transformFY", side, side, side, side};
    closed.node_box = closed.selection_box = NodeBox::of(LYING);

    // Tiles run +Y, -Y, +X, -X, +Z, -Z. The upright leaf shows its face on the last two, the lying
    // one on the first two.
    open.tiles = {side,
                  side,
                  side + "^[transform3",
                  side + "^[transform1",
                  front + "^[transform46",
                  front + "^[transform6"};
    open.node_box = open.selection_box = NodeBox::of(STANDING);
    open.groups.set("not_in_creative_inventory", 1);
    open.drop = closed_name;

    core.items.register_node(":" + open_name, std::move(open));
    core.items.register_node(":" + closed_name, std::move(closed));
    auto& leaves = core.modules.get<Leaves>().by_node;
    leaves[open_name] = leaves[closed_name] = {is_open, swing, std::move(definition.can_open)};
}

}  // namespace tesselund::doors
