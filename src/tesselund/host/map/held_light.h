// Light that players carry: an item in the hand lights the cells around as a lamp in the player's
// cell would. It lies over the map's own light while it is held and is never written into a block,
// so nothing of it is stored and nothing stays behind.
#pragma once

#include <vector>

#include "tesselund/host/map/map.h"
#include "tesselund/host/map/node_traits.h"

namespace tesselund::host {

struct HeldLamp {
    Cell cell;
    int level = 0;

    bool operator==(const HeldLamp&) const = default;
};

class HeldLight {
public:
    HeldLight(const Map& map, const TraitTable& traits) : map_(map), traits_(traits) {}

    // The brightest that any of the lamps gives the cell. `map_version` changes whenever the map
    // may let light through otherwise than before.
    int level_at(Cell cell, const std::vector<HeldLamp>& lamps, unsigned map_version);

private:
    // What one lamp gives each cell within its reach, as it spread through the map of that version.
    struct Field {
        HeldLamp lamp;
        unsigned map_version = 0;
        std::vector<std::uint8_t> levels;
    };

    static Area reach_of(const HeldLamp& lamp) { return Area::around(lamp.cell, lamp.level - 1); }
    const Field& field_of(const HeldLamp& lamp, unsigned map_version);
    void spread(Field& field) const;
    bool passes_light(Cell cell) const;

    const Map& map_;
    const TraitTable& traits_;
    // Those of lamps that have moved on are dropped now and then.
    std::vector<Field> fields_;
};

}  // namespace tesselund::host
