#include "tesselund/builtin/game/falling.h"

#include <vector>

#include "tesselund/builtin/game/digging.h"
#include "tesselund/builtin/game/dropping.h"
#include "tesselund/builtin/game/falling_node.h"
#include "tesselund/builtin/game/placement.h"

namespace tesselund::builtin {
namespace {

// From the bottom up, so that of a column the lowest node falls first.
constexpr Cell NEIGHBOURHOOD[] = {
    {-1, -1, 0}, {1, -1, 0}, {0, -1, -1}, {0, -1, 1}, {0, -1, 0}, {-1, 0, 0},
    {1, 0, 0},   {0, 0, 1},  {0, 0, -1},  {0, 0, 0},  {0, 1, 0},
};

// How far the walk around one cell has come.
struct Visit {
    Cell centre;
    std::size_t next = 0;

    bool is_finished() const { return next == std::size(NEIGHBOURHOOD); }
};

bool can_fall(const Falling& falling, Cell cell, NodeRecord node) {
    const World& world = falling.core.world;
    const NodeRecord below = world.get_node(cell.below());
    const NodeDefinition& definition = below.definition();
    if (definition.walkable && !definition.buildable_to) return false;
    // Or a whole dune would give way where the loaded map ends. Where the map itself ends, it
    // stands on the ground beyond.
    if (below.is_ignore()) return false;
    if (falling.floats_on(node, below)) return false;
    if (below.id() != node.id()) return true;
    return definition.leveled &&
           world.get_node_level(cell.below()) < world.get_node_max_level(cell.below());
}

bool update_cell(const Falling& falling, Cell cell) {
    Core& core = falling.core;
    const NodeRecord node = core.world.get_node(cell);
    if (node.group(falling.falls) != 0 && can_fall(falling, cell, node)) {
        const int level = core.world.get_node_level(cell);
        core.world.remove_node(cell, falling.removal);
        spawn_falling_node(core, cell, node, level);
        return true;
    }
    if (node.group(falling.attached) != 0 && !check_attached_node(core, cell, node)) {
        drop_attached_node(core, cell);
        return true;
    }
    return false;
}

}  // namespace

// Depth first, on a stack of its own: a column may be taller than the call stack is deep.
void nodeupdate(Core& core, Position pos) {
    const Falling& falling = core.modules.get<Falling>();
    std::vector<Visit> suspended;
    Visit visit = {nearest_cell(pos)};
    while (!visit.is_finished() || !suspended.empty()) {
        if (visit.is_finished()) {
            visit = suspended.back();
            suspended.pop_back();
        }
        const Cell cell = visit.centre + NEIGHBOURHOOD[visit.next++];
        if (!update_cell(falling, cell)) continue;
        if (!visit.is_finished()) suspended.push_back(visit);
        visit = {cell};
    }
}

bool nodeupdate_single(Core& core, Cell cell) {
    return update_cell(core.modules.get<Falling>(), cell);
}

void drop_attached_node(Core& core, Cell cell) {
    const NodeRecord node = core.world.get_node(cell);
    core.world.remove_node(cell, core.modules.get<Falling>().removal);
    for (const ItemStack& drop : get_node_drops(core, node.name(), "")) {
        scatter_item(core, cell, drop);
    }
}

ObjectRef spawn_falling_node(Core& core, Position pos, NodeRecord node, std::optional<int> level) {
    const ObjectRef object = core.objects.add_entity(pos, FALLING_NODE_ENTITY);
    if (FallingNode* falling = object.entity<FallingNode>()) falling->set_node(node, level);
    return object;
}

void node_drop(Core& core, Cell cell, Speed speed) {
    const NodeRecord node = core.world.get_node(cell);
    const NodeDefinition& definition = node.definition();
    // Sand and dirt may flow like liquids, but to write over them would lose them.
    const bool is_liquid = definition.liquidtype != LiquidType::none && !definition.walkable;
    if (node.is_air() || is_liquid) return;

    core.world.remove_node(cell, speed);
    if (!definition.buildable_to) {
        for (const ItemStack& drop : get_node_drops(core, node.name(), "")) {
            add_item(core, cell, drop);
        }
    }
    run_dignode_hooks(core, cell, node, ObjectRef());
}

void load_falling(Core& core) {
    register_falling_node(core.modules.emplace<Falling>(core));
    core.actions.drop_attached_node = std::bind_front(drop_attached_node, std::ref(core));

    const auto update = [&core](Cell cell, const auto&...) { nodeupdate(core, cell); };
    core.hooks.on_placenode.add([update](Cell cell, const auto&...) {
        update(cell);
        return false;
    });
    core.hooks.on_dignode.add(update);
    core.hooks.on_punchnode.add(update);
}

}  // namespace tesselund::builtin
