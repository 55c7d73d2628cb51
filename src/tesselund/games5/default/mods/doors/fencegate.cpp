/*
 * Registers a fence gate as two nodes, closed and open, each of which names the other in its extra
 * data. A right click reads that name and swaps the other node in, so no table of gates is kept
 * and no lock is asked about. Both nodes come from one definition, and the open one changes just
 * what differs.
 */
#include "tesselund/games5/default/mods/default/default.h"
#include "tesselund/games5/default/mods/doors/leaf.h"

namespace tesselund::doors {
namespace {

constexpr Box WHOLE_GATE = {-0.5, -0.5, -0.25, 0.5, 0.5, 0.25};
constexpr Box POST = {-0.5, -0.5, -0.25, -3 / 8., 0.5, 0.25};
constexpr Box SWUNG_WING = {-0.5, -3 / 8., -0.5, -3 / 8., 3 / 8., 0};

NewStack toggle(Core& core, Cell cell, NodeRecord node, ObjectRef, ItemStack stack,
                const PointedThing&) {
    // The clicked node carries the sound of the move it is about to make, so a closed gate holds
    // the opening sound.
    const Value& extra = node.definition().extra;
    // param2 holds the facing; without it the gate would turn as it swings.
    core.world.swap_node(cell, core.items.node(extra["gate"].text().value(), node.param2));
    const std::string sound = extra["sound"].text().value_or("");
    core.effects.sound_play({.name = sound, .pos = cell, .gain = 0.3, .max_hear_distance = 8});
    return stack;
}

}  // namespace

void register_fencegate(Core& core, std::string_view name, const FenceGateDefinition& definition) {
    require_groups(name, definition.groups);
    const std::string closed_name = concat(name, "_closed");
    const std::string open_name = concat(name, "_open");

    NodeDefinition closed = {
        .description = definition.description,
        .drawtype = DrawType::mesh,
        .mesh = "doors_fencegate_closed.obj",
        .tiles = {definition.texture},
        .paramtype = ParamType::light,
        .paramtype2 = ParamType2::facedir,
        .sunlight_propagates = true,
        .is_ground_content = false,
        .selection_box = NodeBox::of(WHOLE_GATE),
        .collision_box = NodeBox::of(WHOLE_GATE),
        .connect_sides = {"left", "right"},
        .groups = definition.groups.with({{"fence", 1}}),
        .drop = closed_name,
        .sounds = definition.sounds.value_or(default_::node_sound_wood_defaults()),
        .extra = Value::record({{"gate", open_name}, {"sound", "doors_fencegate_open"}}),
        .on_rightclick = std::bind_front(toggle, std::ref(core)),
    };

    // Copied before the registration below moves `closed` away. The selection box and the drop
    // stay as they are, so an open gate is dug up as a closed one.
    NodeDefinition open = closed;
    open.mesh = "doors_fencegate_open.obj";
    open.collision_box = NodeBox::of({POST, SWUNG_WING});
    open.groups.set("not_in_creative_inventory", 1);
    open.extra = Value::record({{"gate", closed_name}, {"sound", "doors_fencegate_close"}});

    core.items.register_node(":" + closed_name, std::move(closed));
    core.items.register_node(":" + open_name, std::move(open));
    const Texts row = {"default:stick", definition.material, "default:stick"};
    core.crafts.register_shaped(closed_name, {row, row});
}

}  // namespace tesselund::doors
