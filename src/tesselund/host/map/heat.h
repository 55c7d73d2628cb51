// Heat and humidity, and what melts and freezes in them.
#pragma once

#include "tesselund/host/map/map.h"
#include "tesselund/host/map/node_traits.h"
#include "tesselund/host/mapgen/generator.h"

namespace tesselund::host {

class Heat {
public:
    Heat(Core& core, const Map& map, const TraitTable& traits)
        : core_(core), map_(map), traits_(traits) {}

    void use(const Generator& generator) { generator_ = &generator; }

    Climate climate_at(Cell cell) const;
    // The climate's, unless a hot node in the cell, or half of one that touches it, gives more.
    double heat_at(Cell cell) const;
    int freeze_melt(Cell cell, HeatChange change);
    // The heat step: now and then, a node that lies open melts or freezes as the heat there says.
    AbmDefinition make_rule();

private:
    Core& core_;
    const Map& map_;
    const TraitTable& traits_;
    const Generator* generator_ = nullptr;
};

}  // namespace tesselund::host
