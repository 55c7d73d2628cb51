/*
 * Finds a walker's way between two cells with an A* search inside a bounded area. find_path first
 * settles both ends on the ground; run then expands cells, asking step where the walker ends up in
 * each direction and recording the cheapest way found to each cell. Costs count height as well as
 * distance, so the estimate never exceeds the true cost, and the way is the cheapest once the goal
 * leaves the queue. The records are not cleared, so one PathSearch serves one run.
 */
#include "tesselund/host/map/path_finder.h"

#include <queue>
#include <unordered_map>

namespace tesselund::host {
namespace {

class PathSearch {
public:
    PathSearch(const Map& map, const TraitTable& traits, Area bounds, PathLimits limits)
        : map_(map), traits_(traits), bounds_(bounds), limits_(limits) {}

    // The cell in which one who is let go in this one comes to stand.
    std::optional<Cell> landing(Cell cell) const {
        // With max_drop 2, the cell itself and the two below it are tried. A solid cell at the
        // outset, or ground deeper than that, gives nothing.
        for (int fallen = 0; fallen <= limits_.max_drop && !is_solid(cell); ++fallen, --cell.y) {
            if (is_solid(cell.below())) return cell;
        }
        return {};
    }

    // A*, with the way as the crow walks for its estimate.
    std::optional<std::vector<Cell>> run(Cell start, Cell goal) {
        const auto reach = [&](Cell cell, Cell from, int cost) {
            // Visits are keyed by the cell's index in the bounds, so a caller must first check
            // that the cell lies inside them.
            const auto [visit, is_new] = visits_.try_emplace(bounds_.index(cell));
            if (!is_new && visit->second.cost <= cost) return;
            visit->second = {from, cost};
            open_.push({cost + steps_between(cell, goal), cost, cell});
        };
        if (bounds_.contains(start)) reach(start, start, 0);
        while (!open_.empty()) {
            const Candidate best = open_.top();
            open_.pop();
            if (best.cell == goal) return way_back(start, goal);
            // A cheaper way to a cell is pushed beside its older entry, which stays in the queue.
            // Such an entry costs more than the recorded visit and is dropped here.
            if (best.cost > visits_[bounds_.index(best.cell)].cost) continue;
            for (const Cell side : SIDES) {
                const std::optional<Cell> next = step(best.cell, side);
                if (next && bounds_.contains(*next))
                    reach(*next, best.cell, best.cost + steps_between(best.cell, *next));
            }
        }
        return {};
    }

private:
    struct Visit {
        Cell from;
        int cost = 0;
    };
    struct Candidate {
        // The order of the members is the order of the queue: lowest estimate, then lowest cost,
        // then the cell itself, so that ties are settled the same way each time.
        int estimate, cost;
        Cell cell;

        auto operator<=>(const Candidate&) const = default;
    };

    static int steps_between(Cell a, Cell b) {
        return std::abs(a.x - b.x) + std::abs(a.y - b.y) + std::abs(a.z - b.z);
    }

    bool is_solid(Cell cell) const {
        return traits_[map_.id_at(cell)].shape != NodeTraits::Shape::nothing;
    }

    // A free cell at the side is entered and fallen from. Otherwise the walker rises through free
    // cells above its own place until the side is free too. That cell needs no landing, since the
    // one beneath it was just found solid. With max_jump 1, a wall two cells high gives nothing.
    std::optional<Cell> step(Cell from, Cell side) const {
        if (!is_solid(from + side)) return landing(from + side);
        for (int height = 1; height <= limits_.max_jump && !is_solid(from.above(height));
             ++height) {
            if (!is_solid(from.above(height) + side)) return from.above(height) + side;
        }
        return {};
    }

    // The start is recorded at cost 0 and no later visit can replace it, so the chain of
    // predecessors ends there. Where start and goal are the same, the way is that one cell.
    std::vector<Cell> way_back(Cell start, Cell goal) {
        std::vector<Cell> way = {goal};
        while (way.back() != start) way.push_back(visits_[bounds_.index(way.back())].from);
        std::ranges::reverse(way);
        return way;
    }

    const Map& map_;
    const TraitTable& traits_;
    Area bounds_;
    PathLimits limits_;
    std::unordered_map<std::size_t, Visit> visits_;
    std::priority_queue<Candidate, std::vector<Candidate>, std::greater<>> open_;
};

}  // namespace

std::optional<std::vector<Cell>> find_path(const Map& map, const TraitTable& traits, Cell from,
                                           Cell to, PathLimits limits) {
    const Area ends = Area::between(from, to);
    const Area margin = Area::around({}, std::clamp(limits.search_distance, 0, MAP_LIMIT));
    PathSearch search(map, traits,
                      Area{ends.min + margin.min, ends.max + margin.max}.overlap(MAP_AREA), limits);
    // One who stands on a slab, or sinks a little into the ground, is in the cell of that ground.
    const auto footing = [&](Cell cell) {
        const std::optional<Cell> found = search.landing(cell);
        return found ? found : search.landing(cell.above());
    };
    const std::optional<Cell> start = footing(from), goal = footing(to);
    return start && goal ? search.run(*start, *goal) : std::nullopt;
}

}  // namespace tesselund::host
