/*
 * Searches the map for wanted nodes and follows lines of sight. visit_matches walks an area block
 * by block, skips blocks without a wanted id and hands each match to a visitor, which ends the
 * walk by answering false; the finders differ only in their visitors. A block that is not loaded
 * counts as full of CONTENT_IGNORE. find_sight_blocker samples points along a line instead.
 */
#include "tesselund/host/map/search.h"

#include "tesselund/platform/error.h"
#include "tesselund/platform/text.h"
#include "tesselund/platform/world.h"

namespace tesselund::host {
namespace {

// Keeps a step of zero or less from holding the line of sight in place forever.
constexpr double MIN_SIGHT_STEP = 0.01;

// The part lies within the block, which is null where the map is not loaded.
template <class Visit>
bool visit_matches_in(const Block* block, Area part, NodeSet wanted, Visit& visit) {
    // Null ids mean that every cell matches: the caller has already found that the uniform block,
    // or the unloaded space, holds a wanted id.
    const ContentId* ids = block && !block->is_uniform() ? block->ids().cells().data() : nullptr;
    for (int z = part.min.z; z <= part.max.z; ++z) {
        for (int y = part.min.y; y <= part.max.y; ++y) {
            const int row = index_in_block({0, y, z});
            for (int x = part.min.x; x <= part.max.x; ++x) {
                // The low four bits of x give its place in the row, for negative cells too: 35
                // becomes 3, and -1 becomes 15.
                if ((!ids || wanted.contains(ids[row + (x & 15)])) && !visit(Cell{x, y, z}))
                    return false;
            }
        }
    }
    return true;
}

// Goes on for as long as `visit` answers true, and answers whether it came to the end.
template <class Visit>
bool visit_matches(const Map& map, Area area, NodeSet wanted, Visit visit) {
    if (area.volume() > MAX_SEARCH_VOLUME)
        throw Error(
            concat("The area from ", area.min, " to ", area.max, " is too large to search"));
    // Beyond the edge lies no cell to find, not even one that is still to load.
    area = area.overlap(MAP_AREA);
    if (area.is_empty()) return true;
    const Cell first = block_of(area.min), last = block_of(area.max);
    for (int z = first.z; z <= last.z; ++z) {
        for (int y = first.y; y <= last.y; ++y) {
            for (int x = first.x; x <= last.x; ++x) {
                const Block* block = map.find({x, y, z});
                const Area part = area.overlap(cells_of(Cell{x, y, z}));
                if (block ? !block->holds_any(wanted) : !wanted.contains(CONTENT_IGNORE)) continue;
                if (!visit_matches_in(block, part, wanted, visit)) return false;
            }
        }
    }
    return true;
}

}  // namespace

std::optional<Cell> find_nearest(const Map& map, Cell centre, int radius, NodeSet wanted) {
    std::optional<Cell> nearest;
    double least = 0;
    visit_matches(map, Area::around(centre, radius), wanted, [&](Cell cell) {
        const double squared = length_squared(cell - centre);
        if (!nearest || squared < least) {
            nearest = cell;
            least = squared;
        }
        // Blocks are not visited in order of distance, so only a match at the centre itself, at
        // distance 0, may end the search early.
        return least > 0;
    });
    return nearest;
}

std::vector<Cell> find_all(const Map& map, Area area, NodeSet wanted) {
    std::vector<Cell> found;
    visit_matches(map, area, wanted, [&](Cell cell) {
        found.push_back(cell);
        return true;
    });
    // Matches arrive block by block; sorting frees the result from the block borders.
    std::sort(found.begin(), found.end());
    return found;
}

bool has_neighbour(const Map& map, Cell centre, int radius, NodeSet wanted) {
    // The visitor goes on only at the centre, so a walk that was cut short has met a match
    // elsewhere.
    return !visit_matches(map, Area::around(centre, radius), wanted,
                          [&](Cell cell) { return cell == centre; });
}

std::optional<Cell> find_sight_blocker(const Map& map, Position from, Position to, double step) {
    const double span = distance(from, to);
    const Vector direction = normalize(to - from);
    // An endless line ends too, where the loaded map does.
    for (double way = 0;; way += std::max(MIN_SIGHT_STEP, step)) {
        // The target itself is tested last, whatever the step: a span of 1 with a step of 0.4
        // tests 0, 0.4, 0.8 and then the target. The negated comparison also ends the loop when
        // the span is not a number.
        const bool at_end = !(way < span);
        const Cell cell = nearest_cell(at_end ? to : from + direction * way);
        if (map.id_at(cell) != CONTENT_AIR) return cell;
        if (at_end) return {};
    }
}

}  // namespace tesselund::host
