/*
 * Derives answers about cells and levels from the calls that an engine implements.
 */
#include "tesselund/platform/world.h"

#include "tesselund/platform/item_definition.h"

namespace tesselund {

bool is_ground(Cell cell, NodeRecord node) {
    return node.definition().walkable || !is_in_map(cell);
}

std::optional<NodeRecord> World::get_node_or_nil(Cell cell) const {
    const NodeRecord node = get_node(cell);
    return is_unloaded(cell, node.id()) ? std::nullopt : std::optional(node);
}

int World::add_node_level(Cell cell, int levels, Compress compress) {
    const int level = get_node_level(cell);
    // Level 0 marks a node that holds no levels, so nothing is written and the whole amount comes
    // back. At level 3, adding 2 asks for level 5.
    return level == 0 ? levels : set_node_level(cell, level + levels, compress);
}

}  // namespace tesselund
