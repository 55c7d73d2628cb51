// Runs the periodic rules and the node timers of the active blocks.
#pragma once

#include <deque>
#include <vector>

#include "tesselund/host/map/map.h"
#include "tesselund/host/objects/object_store.h"
#include "tesselund/platform/core.h"

namespace tesselund::host {

class PeriodicRules {
public:
    PeriodicRules(Core& core, const Map& map, const ObjectStore& objects)
        : core_(core), map_(map), objects_(objects) {}

    // Beside those that the game registers.
    void add_own(AbmDefinition rule);
    // Each block has a phase of its own in the interval of each rule, so that the rule's work is
    // spread over the steps of its interval; each active block gets one run in every interval.
    void step(const std::vector<Cell>& active_blocks, Microseconds elapsed);
    // Makes up for the runs that the block missed.
    void catch_up(Cell block, Microseconds inactive_for);

private:
    struct Rule {
        const AbmDefinition* definition;
        NodeSet nodes, neighbours;
        Microseconds period;
        // How far the rule has come into its current interval.
        Microseconds into_interval = 0;
    };

    void add(const AbmDefinition& definition);
    void take_in_new_rules();
    void run(const Rule& rule, Cell block, double chance);
    void choose_cells(const Block& block, NodeSet nodes, double chance);

    Core& core_;
    const Map& map_;
    const ObjectStore& objects_;
    std::deque<AbmDefinition> own_;
    std::vector<Rule> rules_;
    std::vector<Cell> chosen_;
};

void run_node_timers(Core& core, const Map& map, const std::vector<Cell>& active_blocks,
                     Microseconds now);

}  // namespace tesselund::host
