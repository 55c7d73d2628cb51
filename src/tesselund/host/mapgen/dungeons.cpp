/*
 * Plans rooms and corridors on one floor level and builds them into a chunk. `draw_plan` works on
 * a grid of plots and yields only the hollow spaces; `place` chooses the height, wraps each space
 * in a wall one node thick, and then clears the insides. The random numbers come from the chunk's
 * seed, so the same chunk and columns give the same dungeon.
 */
#include "tesselund/host/mapgen/dungeons.h"

#include <algorithm>

#include "tesselund/host/mapgen/biomes.h"

namespace tesselund::host {
namespace {

// Each room has a square plot of the chunk to itself.
constexpr int PLOT_SIZE = 16;
// 80 / 16 makes plots 0 to 4 on x and z.
constexpr Area PLOTS = {{}, {CHUNK_SIZE / PLOT_SIZE - 1, 0, CHUNK_SIZE / PLOT_SIZE - 1}};
constexpr int MAX_ROOM_HEIGHT = 5, CORRIDOR_HEIGHT = 2, COVER = 8;
constexpr double DESERT_HEAT = 75;

struct Plan {
    std::vector<Area> rooms, corridors;
};

// Each room but the first is built on to an earlier one.
Plan draw_plan(Cell floor_corner, Random& random) {
    const auto centre_of = [&](Cell plot) {
        return floor_corner + scaled(plot, PLOT_SIZE) + Cell{PLOT_SIZE / 2, 0, PLOT_SIZE / 2};
    };
    Plan plan;
    std::vector<Cell> plots = {{random.between(0, PLOTS.max.x), 0, random.between(0, PLOTS.max.z)}};
    // Can go on until enough plots are found: at most 8 of the 25 are wanted, so the group has a
    // free neighbour left.
    for (const std::size_t wanted = random.between(3, 8); plots.size() < wanted;) {
        const Cell from = random.pick(plots), to = from + random.pick(SIDES);
        if (!PLOTS.contains(to) || std::ranges::count(plots, to) > 0) continue;
        plots.push_back(to);
        // One node wide and two high, from centre to centre, so it opens into both rooms.
        plan.corridors.push_back(
            Area::between(centre_of(from), centre_of(to).above(CORRIDOR_HEIGHT - 1)));
    }
    for (const Cell plot : plots) {
        // With the centre at 8, a reach of 5 and the wall, a room covers 2 to 14 of its plot's 0
        // to 15.
        const Cell reach = {random.between(2, 5), 0, random.between(2, 5)};
        plan.rooms.push_back(
            {centre_of(plot) - reach,
             (centre_of(plot) + reach).above(random.between(3, MAX_ROOM_HEIGHT) - 1)});
    }
    return plan;
}

}  // namespace

Dungeons::Dungeons(Items& items)
    : cobble_(node_or(items, "mapgen_cobble", CONTENT_AIR)),
      mossy_cobble_(node_or(items, "mapgen_mossycobble", cobble_)),
      sandstone_brick_(node_or(items, "mapgen_sandstonebrick", cobble_)) {}

std::optional<Dungeon> Dungeons::place(Chunk& chunk) const {
    Random random(~chunk.seed);
    // Leaves one layer for the wall under the floor. At the top, the tallest room and its ceiling
    // still end at least COVER below the lowest column.
    const int lowest_floor = chunk.area.min.y + 1,
              highest_floor = std::min(chunk.area.max.y, chunk.lowest - COVER) - MAX_ROOM_HEIGHT;
    if (cobble_ == CONTENT_AIR || highest_floor < lowest_floor || random.one_in(2)) return {};
    const Cell corner = {chunk.area.min.x, random.between(lowest_floor, highest_floor),
                         chunk.area.min.z};
    const Plan plan = draw_plan(corner, random);

    const bool is_desert = chunk.column(corner.x, corner.z).heat > DESERT_HEAT;
    const auto wall = [&] {
        return is_desert ? sandstone_brick_ : random.one_in(4) ? mossy_cobble_ : cobble_;
    };
    std::vector<Area> spaces = plan.rooms;
    spaces.insert(spaces.end(), plan.corridors.begin(), plan.corridors.end());
    // All walls must stand before any space is cleared. In a single pass, the walls of a corridor
    // would close up rooms already hollowed out.
    for (const Area& space : spaces) {
        Area{space.min - Cell{1, 1, 1}, space.max + Cell{1, 1, 1}}.for_each(
            [&](Cell cell) { chunk.voxels.set(cell, wall()); });
    }
    for (const Area& space : spaces)
        space.for_each([&](Cell cell) { chunk.voxels.set(cell, CONTENT_AIR); });
    return Dungeon{plan.rooms};
}

}  // namespace tesselund::host
