// Makes liquids flow. Only cells near a change are looked at, so a liquid at rest costs nothing.
//
// By default a source is endless and feeds a flow that thins with every step away from it. With
// `liquid_real` a liquid is an amount: it falls, levels out, and only springs make more.
#pragma once

#include <set>

#include "tesselund/host/map/map.h"
#include "tesselund/host/map/node_traits.h"
#include "tesselund/platform/core.h"

namespace tesselund::host {

class Liquids {
public:
    Liquids(Core& core, const Map& map, const TraitTable& traits)
        : core_(core), map_(map), traits_(traits) {}

    void cell_changed(Cell cell);
    // Finds the liquids that were still moving when the block was put away, or were just generated.
    void block_activated(const Block& block);
    void step(Microseconds elapsed);

private:
    struct Content {
        ContentId id;
        int param2;
        NodeTraits traits;
        int level;
        // It may hold a feed of the liquid, or room for it. Beyond the map's edge lies neither.
        bool is_unloaded;

        bool is_source() const { return traits.flows && id == traits.source; }
        bool is_same_liquid(const Content& other) const {
            return traits.flows && other.traits.flows && traits.source == other.traits.source;
        }
    };

    Content read(Cell cell) const;
    const NodeDefinition& definition(const Content& content) const;
    void write(Cell cell, ContentId id, int param2);

    void flow_endlessly(Cell cell, const Content& liquid);
    bool spreads_sideways(Cell cell, const Content& liquid) const;
    int level_beside(const Content& liquid) const;
    int level_fed(Cell cell, const Content& liquid) const;
    bool is_renewed(Cell cell, const Content& liquid) const;

    void flow_by_amount(Cell cell, const Content& liquid);
    std::optional<int> amount_at(Cell cell, const Content& liquid) const;
    void set_amount(Cell cell, const Content& liquid, int amount);

    Core& core_;
    const Map& map_;
    const TraitTable& traits_;
    std::set<Cell> awake_;
    Interval ticks_;
    std::int64_t tick_ = 0;
};

}  // namespace tesselund::host
