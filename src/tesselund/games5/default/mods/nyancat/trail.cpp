/*
 * Scatters nyancats with rainbow tails through the deep part of a generated area, and places a
 * single one on request. `generate` draws a cell, a facing and a length, and `place` writes the
 * nodes. The draws come from one seeded sequence, so changing their order or number changes what a
 * given seed produces.
 */
#include "tesselund/builtin/game/facing.h"
#include "tesselund/games5/default/mods/nyancat/nyancat.h"

namespace tesselund::nyancat {
namespace {

constexpr int LOWEST = -31000, HIGHEST = -32;
constexpr int NODES_PER_TRY = 16 * 16 * 16;
// A try draws from 0 to this, and only a 0 sows.
constexpr int MISSES_PER_HIT = 1000;
constexpr int SHORTEST = 3, LONGEST = 15;
constexpr std::uint64_t SEED_OFFSET = 9324342;

}  // namespace

void place(Core& core, Cell cell, int facedir, int length) {
    if (facedir < 0 || facedir > 3) facedir = 0;
    const Cell direction = *builtin::facedir_to_dir(facedir);
    core.world.set_node(cell, "nyancat:nyancat", facedir);
    for (int step = 1; step <= length; ++step) {
        core.world.set_node(cell + scaled(direction, step), "nyancat:nyancat_rainbow", facedir);
    }
}

void generate(Core& core, Cell minp, Cell maxp, std::uint32_t seed) {
    const Area band = {{minp.x, LOWEST, minp.z}, {maxp.x, HIGHEST, maxp.z}};
    const Area area = band.overlap({minp, maxp});
    Random random(seed + SEED_OFFSET);
    // The number of tries grows with the volume: 80 × 80 × 80 nodes give 512000 / 4096 = 125
    // tries, each with a chance of 1 in 1001.
    for (int tries = floor_to_int(area.volume() / NODES_PER_TRY); tries > 0; --tries) {
        if (random.between(0, MISSES_PER_HIT) != 0) continue;
        const Cell cell = {random.between(area.min.x, area.max.x),
                           random.between(area.min.y, area.max.y),
                           random.between(area.min.z, area.max.z)};
        const int facedir = random.between(0, 3);
        place(core, cell, facedir, random.between(SHORTEST, LONGEST));
    }
}

}  // namespace tesselund::nyancat
