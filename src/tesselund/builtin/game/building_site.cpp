#include "tesselund/builtin/game/building_site.h"

namespace tesselund::builtin {

bool can_build_into(const Core& core, Cell cell) {
    const std::optional<NodeRecord> node = core.world.get_node_or_nil(cell);
    return node && node->definition().buildable_to;
}

std::optional<Cell> cell_to_build_in(const Core& core, const PointedThing& pointed) {
    if (can_build_into(core, pointed.under)) return pointed.under;
    if (can_build_into(core, pointed.above)) return pointed.above;
    return std::nullopt;
}

}  // namespace tesselund::builtin
