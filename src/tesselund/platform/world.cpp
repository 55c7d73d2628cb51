#include "tesselund/platform/world.h"

namespace tesselund {

std::optional<NodeRecord> World::get_node_or_nil(Cell cell) const {
    const NodeRecord node = get_node(cell);
    return node.is_ignore() ? std::nullopt : std::optional(node);
}

int World::add_node_level(Cell cell, int levels, Compress compress) {
    const int level = get_node_level(cell);
    return level == 0 ? levels : set_node_level(cell, level + levels, compress);
}

}  // namespace tesselund
