/*
 * Builds tile variants as changed copies, so calls can be chained on a temporary, and supplies
 * small defaults for item definitions.
 */
#include "tesselund/platform/item_definition.h"

namespace tesselund {

Tile Tile::animated(std::string name, double length) {
    Tile tile(std::move(name));
    tile.animation = TileAnimation{.length = length};
    return tile;
}

Tile Tile::with_backface_culling(bool on) const {
    Tile tile = *this;
    tile.backface_culling = on;
    return tile;
}

Tile Tile::with_tileable_vertical(bool on) const {
    Tile tile = *this;
    tile.tileable_vertical = on;
    return tile;
}

// Leaves the node in place and gives no drops.
ItemList withstand_blast(Cell, std::optional<double>) {
    return {};
}

int Content::group(std::string_view group_name) const {
    // Content without a definition rates 0 in every group.
    return item ? item->groups.get(group_name) : 0;
}

}  // namespace tesselund
