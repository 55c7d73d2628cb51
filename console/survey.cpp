/*
 * Reads a map column by column and, apart from that, floods the open space around a cell. Both
 * walks share the same tests of a node, in which trees are solid but are not ground. A column is
 * settled in two steps: the ground is found first, then what covers it.
 */
#include "console/survey.h"

#include "tesselund/platform/item_definition.h"

namespace tesselund::console {
namespace {

// Higher above the ground, wood is a bough; lower, it is a trunk, even one whose foot is cut away.
constexpr int TRUNK_REACH = 3;

bool is_empty(NodeRecord node) {
    return node.is_air() || node.is_ignore();
}

bool is_crown(NodeRecord node) {
    return node.group("leafdecay") != 0;
}

bool is_solid(NodeRecord node) {
    return !is_empty(node) && node.definition().walkable;
}

// Trunks and crowns are left out, so a search for ground passes through a tree to the soil under
// it.
bool is_ground(NodeRecord node) {
    return is_solid(node) && !is_trunk(node) && !is_crown(node);
}

// A trunk up to TRUNK_REACH cells above the ground comes first, even across a gap: with ground at
// 5, heights 6, 7 and 8 are tried, and other ground on the way ends the search.
std::optional<Cell> find_cover(const World& world, Cell ground, Area area) {
    for (int up = 1; up <= TRUNK_REACH && !is_ground(world.get_node(ground.above(up))); ++up) {
        if (is_trunk(world.get_node(ground.above(up)))) return ground.above(up);
    }
    Cell cover = ground.above();
    // Bare ground has no cover, so the caller shows the ground itself.
    if (is_empty(world.get_node(cover))) return {};
    while (cover.y < area.max.y && is_liquid(world.get_node(cover.above()))) ++cover.y;
    return cover;
}

}  // namespace

bool is_trunk(NodeRecord node) {
    return node.group("tree") != 0;
}

// Soil may be a liquid to the liquid step, but does not look like one.
bool is_liquid(NodeRecord node) {
    return node.definition().liquidtype != LiquidType::none && !is_solid(node);
}

Column survey_column(const World& world, Cell start, Area area) {
    const auto is_ground_at = [&](Cell cell) { return is_ground(world.get_node(cell)); };
    Cell ground = start;
    // From inside the ground the walk climbs to its top. With the area's top at 10, ground up to
    // 10 gives height 10, while ground at 11 as well makes a wall.
    while (is_ground_at(ground) && is_ground_at(ground.above())) {
        if (++ground.y > area.max.y) return {.shown = start, .is_wall = true};
    }
    while (area.contains(ground) && !is_ground_at(ground)) --ground.y;

    const std::optional<Cell> cover = find_cover(world, ground, area);
    // The fall has left the area, so no height is known, but a trunk or liquid just above may
    // still be shown.
    if (!area.contains(ground)) return {.shown = cover};
    return {ground.y, cover.value_or(ground)};
}

// Liquids and plants are both found and passed through; solid nodes are found but end the walk.
// The start is not tested itself, so the walk spreads from it whatever it holds.
std::vector<Cell> find_nodes_in_sight(const World& world, Cell start, Area area) {
    std::vector<Cell> found, open = {start};
    std::vector<bool> is_seen(std::size_t(area.volume()));
    while (!open.empty()) {
        const Cell from = open.back();
        open.pop_back();
        for (const Cell face : FACES) {
            const Cell cell = from + face;
            if (!area.contains(cell) || is_seen[area.index(cell)]) continue;
            // Marked before the node is looked at, so a cell that borders several open ones is
            // listed once.
            is_seen[area.index(cell)] = true;
            const NodeRecord node = world.get_node(cell);
            if (!is_empty(node)) found.push_back(cell);
            if (!is_solid(node)) open.push_back(cell);
        }
    }
    return found;
}

}  // namespace tesselund::console
