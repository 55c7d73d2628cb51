/*
 * Tells how brightly carried lamps light a cell. For each lamp near enough, level_at takes a field
 * of levels from field_of, which keeps fields between calls and has spread fill one again when the
 * map version differs. Fields are kept by the lamp's cell and level, so equal lamps share one.
 */
#include "tesselund/host/map/held_light.h"

#include <algorithm>
#include <cstdlib>

namespace tesselund::host {
namespace {

// A few for each player who walks about with a light.
constexpr std::size_t MOST_FIELDS_KEPT = 256;

}  // namespace

int HeldLight::level_at(Cell cell, const std::vector<HeldLamp>& lamps, unsigned map_version) {
    int brightest = 0;
    for (const HeldLamp& lamp : lamps) {
        const Cell away = cell - lamp.cell;
        // Light loses at least one level a step, so a lamp of level 5 gives 1 at distance 4 and
        // nothing at 5. This also keeps the index below inside the field and turns away lamps of
        // level 0.
        if (std::abs(away.x) + std::abs(away.y) + std::abs(away.z) >= lamp.level) continue;
        const Field& field = field_of(lamp, map_version);
        brightest = std::max<int>(brightest, field.levels[reach_of(lamp).index(cell)]);
    }
    return brightest;
}

const HeldLight::Field& HeldLight::field_of(const HeldLamp& lamp, unsigned map_version) {
    auto field = std::ranges::find(fields_, lamp, &Field::lamp);
    if (field == fields_.end()) {
        if (fields_.size() >= MOST_FIELDS_KEPT) fields_.clear();
        // A new field goes on to spread without a version check, as its initial 0 could equal the
        // map's version.
        fields_.push_back({lamp});
        field = fields_.end() - 1;
    } else if (field->map_version == map_version) {
        return *field;
    }
    field->map_version = map_version;
    spread(*field);
    return *field;
}

// Breadth first, so that each cell is first reached by its shortest way, one level less a node.
void HeldLight::spread(Field& field) const {
    const Area reach = reach_of(field.lamp);
    field.levels.assign(std::size_t(reach.volume()), 0);
    field.levels[reach.index(field.lamp.cell)] = std::uint8_t(field.lamp.level);
    std::vector<Cell> queue = {field.lamp.cell};
    for (std::size_t next = 0; next < queue.size(); ++next) {
        const int reached = field.levels[reach.index(queue[next])] - 1;
        // A cell at level 1 lights nothing further, which also keeps `beside` within the field.
        if (reached <= 0) continue;
        for (const Cell face : FACES) {
            const Cell beside = queue[next] + face;
            std::uint8_t& level = field.levels[reach.index(beside)];
            if (level >= reached || !passes_light(beside)) continue;
            level = std::uint8_t(reached);
            queue.push_back(beside);
        }
    }
}

bool HeldLight::passes_light(Cell cell) const {
    const Block* block = map_.block_holding(cell);
    return block && traits_[block->id(index_in_block(cell))].optics.passes_light;
}

}  // namespace tesselund::host
