/*
 * Moves a node through the air as an entity and turns it back into a node. Each step probes the
 * cell beneath; on ground, or on a liquid for a float, the entity merges into a levelled node,
 * clears away what gives way, or lands. Landing ends with nodeupdate, which may set further nodes
 * falling. The falling nodes share one Falling, whose removal speed is set in each step and used
 * by whatever is removed afterwards.
 */
#include "tesselund/builtin/game/falling_node.h"

#include <algorithm>

#include "tesselund/builtin/game/digging.h"
#include "tesselund/builtin/game/falling.h"
#include "tesselund/builtin/game/gravity.h"
#include "tesselund/platform/serialize.h"

namespace tesselund::builtin {
namespace {

// Reaches past the bottom of the box, which is 0.5 below the centre. A node at height 5 looks at
// 4.3, in cell 4; at 5.3 it looks at 4.6, still in cell 5.
constexpr double PROBE_DEPTH = 0.7;
// A step longer than this means that the server lags.
constexpr double SLOW_STEP = 0.2;

// True as soon as one list has one stack that is not empty. A node without inventory lists gives
// false.
bool holds_items(World& world, Cell cell) {
    const Metadata metadata = world.get_meta(cell).to_table();
    return std::ranges::any_of(metadata.inventory, [](const auto& list) {
        return !std::ranges::all_of(list.second, &ItemStack::is_empty);
    });
}

}  // namespace

Falling::Falling(Core& game)
    : core(game),
      falls(game.items.group("falling_node")),
      attached(game.items.group("attached_node")),
      floats(game.items.group("float")) {}

// Until this is called the entity is invisible and carries nothing. The node's name serves as the
// texture because a wielditem visual draws the item of that name.
void FallingNode::set_node(NodeRecord node, std::optional<int> level) {
    node_ = node;
    level_ = level;
    object.change_properties([&](ObjectProperties& properties) {
        properties.is_visible = true;
        properties.textures = {node.name()};
    });
}

void FallingNode::on_activate(std::string_view staticdata, double) {
    object.set_armor_groups({{"immortal", 1}});
    // Without data the node stays unset until set_node is called.
    if (staticdata.empty()) return;

    Items& items = falling_.core.items;
    const Value saved = deserialize(staticdata);
    if (!saved.is_table()) {
        // Data that is no table is taken as a bare node name.
        set_node(items.node(staticdata));
    } else if (const std::optional<std::string> node_name = saved["name"].text()) {
        NodeRecord node = items.node(*node_name, saved["param2"].whole().value_or(0));
        node.param1 = std::uint8_t(saved["param1"].whole().value_or(0));
        set_node(node, saved["level"].whole());
    }
}

void FallingNode::on_step(double dtime) {
    // The value outlasts this step: a step of 0.25 s makes removals the fastest, in nodeupdate
    // too, until the next step of a falling node sets it again.
    falling_.removal = dtime > SLOW_STEP ? Speed::fastest : Speed::normal;
    object.set_acceleration(GRAVITY);

    const Position pos = object.get_pos();
    const Cell bottom = nearest_cell(pos.below(PROBE_DEPTH));
    const NodeRecord ground = falling_.core.world.get_node(bottom);
    if (is_ground(bottom, ground) || (node_ && falling_.floats_on(*node_, ground))) {
        meet(bottom, ground);
    } else if (object.get_velocity() == Vector{}) {
        // It is caught on an edge, and slips off once it is in line with the cells.
        object.set_pos(nearest_cell(pos));
    }
}

std::string FallingNode::snapshot() const {
    return serialize(node_fields());
}

Value FallingNode::describe() const {
    return Value::record({{"node", node_fields()}});
}

Value FallingNode::node_fields() const {
    // An empty record has no name, so on_activate leaves the node unset when it reads this back.
    if (!node_) return Value::record();
    return Value::record({
        {"name", node_->name()},
        {"param1", node_->param1},
        {"param2", node_->param2},
        {"level", level_},
    });
}

// Called in every step that finds ground. Only merging and landing end the fall; clearing a
// buildable node lets it go on into the freed cell. A float over a liquid is kept from clearing it
// and lands on top.
void FallingNode::meet(Cell cell, NodeRecord ground) {
    World& world = falling_.core.world;
    // The node would be lost in a cell that is not loaded, so it waits.
    if (world.get_node(cell.above()).is_ignore()) return;

    const NodeDefinition& definition = ground.definition();
    if (node_ && node_->id() == ground.id() && definition.leveled.value_or(0) > 0) {
        merge_levels(cell, ground);
    } else if (definition.buildable_to && !(node_ && falling_.floats_on(*node_, ground))) {
        world.remove_node(cell, falling_.removal);
    } else {
        land(cell.above());
    }
}

void FallingNode::merge_levels(Cell cell, NodeRecord ground) {
    // Without a level of its own the node counts as the definition's level, which meet has checked
    // to be above 0.
    const int levels = level_.value_or(0) > 0 ? *level_ : *ground.definition().leveled;
    // What does not fit lands one cell higher: if 10 of 40 levels are left over, a node of level
    // 10 is set there.
    const int left = falling_.core.world.add_node_level(cell, levels);
    if (left > 0) {
        land(cell.above(), left);
    } else {
        object.remove();
    }
}

void FallingNode::land(Cell cell, std::optional<int> level) {
    Core& core = falling_.core;
    // To break such a node, an armour stand or fresh bones, would destroy what it holds.
    if (holds_items(core.world, cell)) return shatter(cell);

    // The cell is broken before it is written, so that its old node yields its items. The update
    // comes last, when the map is settled, because the neighbours may have lost their support and
    // the new node may have to fall on.
    node_drop(core, cell, falling_.removal);
    object.remove();
    if (node_ && node_->is_registered()) {
        core.world.set_node(cell, *node_);
        // Only merge_levels passes a level, and it is written after set_node because it belongs to
        // the node just placed.
        if (level && level != core.world.get_node_level(cell))
            core.world.set_node_level(cell, *level);
    }
    nodeupdate(core, cell);
}

void FallingNode::shatter(Cell cell) {
    Core& core = falling_.core;
    object.remove();
    // A node that is no longer known vanishes, as it would where it lands.
    if (!node_ || !node_->is_registered()) return;
    for (const ItemStack& drop : get_node_drops(core, node_->name(), "")) {
        add_item(core, cell, drop);
    }
}

// The factory keeps a reference to the shared state, which must therefore outlive the registered
// definition.
void register_falling_node(Falling& falling) {
    EntityDefinition definition = {
        .initial_properties =
            {
                .physical = true,
                .collide_with_objects = false,
                .collisionbox = Box::cube(0.5),
                .visual = Visual::wielditem,
                .visual_size = {0.667, 0.667},
                .is_visible = false,
            },
        .fields = Value::record({{"node", Value::record()}}),
        .create = [&falling] { return std::make_unique<FallingNode>(falling); },
    };
    falling.core.entities.register_entity(concat(":", FALLING_NODE_ENTITY), std::move(definition));
}

}  // namespace tesselund::builtin
