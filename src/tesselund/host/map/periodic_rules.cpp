#include "tesselund/host/map/periodic_rules.h"

#include "tesselund/host/callback.h"
#include "tesselund/host/map/search.h"

namespace tesselund::host {

void PeriodicRules::add_own(AbmDefinition rule) {
    add(own_.emplace_back(std::move(rule)));
}

void PeriodicRules::add(const AbmDefinition& definition) {
    rules_.push_back({&definition, core_.items.node_set(definition.nodenames),
                      core_.items.node_set(definition.neighbors),
                      std::max<Microseconds>(1, to_microseconds(definition.interval))});
}

void PeriodicRules::take_in_new_rules() {
    const auto& registered = core_.rules.registered_abms();
    for (std::size_t i = rules_.size() - own_.size(); i < registered.size(); ++i)
        add(registered[i]);
}

namespace {

// A fixed mix of the block's place, the same in every run.
std::uint64_t phase_of(Cell block) {
    std::uint64_t mixed = std::uint64_t(std::uint32_t(block.x)) << 42 ^
                          std::uint64_t(std::uint32_t(block.y)) << 21 ^ std::uint32_t(block.z);
    mixed = (mixed ^ mixed >> 30) * 0xBF58476D1CE4E5B9;
    mixed = (mixed ^ mixed >> 27) * 0x94D049BB133111EB;
    return mixed ^ mixed >> 31;
}

// Whether the block's moment in the interval comes after `from` and no later than `elapsed` after
// it. A step as long as the interval reaches every block.
bool is_due(std::uint64_t phase, Microseconds period, Microseconds from, Microseconds elapsed) {
    if (elapsed >= period) return true;
    // The phase scaled to the interval, without a division where it fits: this runs for every
    // rule and block.
    constexpr Microseconds SCALED = Microseconds(1) << 32;
    const Microseconds moment = period < SCALED
                                    ? Microseconds((phase >> 32) * std::uint64_t(period) >> 32)
                                    : Microseconds(phase % std::uint64_t(period));
    Microseconds ahead = moment - from;
    if (ahead <= 0) ahead += period;
    return ahead <= elapsed;
}

}  // namespace

void PeriodicRules::step(const std::vector<Cell>& active_blocks, Microseconds elapsed) {
    take_in_new_rules();
    if (elapsed <= 0) return;
    for (const Cell block : active_blocks) {
        const std::uint64_t phase = phase_of(block);
        for (const Rule& rule : rules_) {
            if (is_due(phase, rule.period, rule.into_interval, elapsed))
                run(rule, block, rule.definition->chance);
        }
    }
    for (Rule& rule : rules_) rule.into_interval = (rule.into_interval + elapsed) % rule.period;
}

void PeriodicRules::catch_up(Cell block, Microseconds inactive_for) {
    take_in_new_rules();
    for (const Rule& rule : rules_) {
        const Microseconds missed = inactive_for / rule.period;
        if (missed > 0 && rule.definition->catch_up.value_or(true))
            run(rule, block, rule.definition->chance / double(missed));
    }
}

void PeriodicRules::run(const Rule& rule, Cell block_pos, double chance) {
    const Block* block = map_.find(block_pos);
    if (!block || !block->holds_any(rule.nodes)) return;
    // Chosen before any action runs, so that a rule does not act on what it has just made.
    choose_cells(*block, rule.nodes, chance);
    const AbmDefinition& definition = *rule.definition;
    for (const Cell cell : chosen_) {
        if (!definition.neighbors.empty() &&
            !has_neighbour(map_, cell, definition.neighbors_range.value_or(1), rule.neighbours))
            continue;
        const NodeRecord node = core_.world.get_node(cell);
        if (!rule.nodes.contains(node)) continue;
        const ObjectCounts counts = objects_.counts_around(block_pos);
        run_callback(core_, definition.mod_origin, "a periodic rule",
                     [&] { definition.action(cell, node, counts); });
    }
}

// In place of a draw for every cell, one draw says how many cells lie before the next that is hit.
void PeriodicRules::choose_cells(const Block& block, NodeSet nodes, double chance) {
    chosen_.clear();
    const double scale = chance > 1 ? 1 / std::log1p(-1 / chance) : 0;
    const auto gap = [&] {
        return chance > 1 ? floor_to_int(std::log(1 - core_.random.fraction()) * scale) : 0;
    };
    for (int index = gap(); index < BLOCK_VOLUME; index += 1 + gap()) {
        if (nodes.contains(block.id(index))) chosen_.push_back(block.cell_at(index));
    }
}

namespace {

void fire_timer(Core& core, const Map& map, Cell cell, Microseconds now) {
    // An earlier timer's callback may have removed or restarted this one.
    Block* block = map.block_holding(cell);
    if (!block) return;
    const auto entry = block->timers.find(index_in_block(cell));
    if (entry == block->timers.end() || entry->second.deadline() > now) return;
    const NodeTimer timer = entry->second;
    core.world.stop_timer(cell);

    const NodeDefinition& node = core.world.get_node(cell).definition();
    bool again = false;
    if (node.on_timer)
        run_callback(core, node.mod_origin, "on_timer",
                     [&] { again = node.on_timer(cell, to_seconds(now - timer.started)); });
    if (again) core.world.start_timer(cell, to_seconds(timer.period));
}

}  // namespace

void run_node_timers(Core& core, const Map& map, const std::vector<Cell>& active_blocks,
                     Microseconds now) {
    std::vector<Cell> due;
    for (const Cell pos : active_blocks) {
        const Block* block = map.find(pos);
        if (!block) continue;
        for (const auto& [index, timer] : block->timers) {
            // The timer of a node whose module is turned off waits for its return.
            if (timer.deadline() <= now && core.items.content(block->id(index)).node)
                due.push_back(block->cell_at(index));
        }
    }
    for (const Cell cell : due) fire_timer(core, map, cell, now);
}

}  // namespace tesselund::host
