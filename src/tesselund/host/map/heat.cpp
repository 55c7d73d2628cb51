/*
 * Works out how warm a cell is and turns nodes into what they melt or freeze to. The rule from
 * make_rule picks candidates by their melt and freeze groups, asks heat_at about each cell it is
 * run on, and leaves the swap to freeze_melt. Until use() has supplied a generator, the climate is
 * a default one and just hot nodes add to it.
 */
#include "tesselund/host/map/heat.h"

#include "tesselund/host/map/levels.h"

namespace tesselund::host {
namespace {

// What melts only above this, such as stone, is left to blasts. It is most of the world.
constexpr int HOTTEST_WEATHER = 500;

}  // namespace

Climate Heat::climate_at(Cell cell) const {
    return generator_ ? generator_->climate_at(cell, core_.time.get_gametime()) : Climate();
}

double Heat::heat_at(Cell cell) const {
    double heat = climate_at(cell).heat;
    const auto warm_by = [&](Cell source, double share) {
        // Shares are not summed, the largest wins: a node with hot 800 gives 800 in its own cell
        // and 400 beside it, and two such neighbours still give 400.
        if (const int hot = traits_[map_.id_at(source)].hot; hot > 0)
            heat = std::max(heat, hot * share);
    };
    warm_by(cell, 1);
    for (const Cell face : FACES) warm_by(cell + face, 0.5);
    return heat;
}

int Heat::freeze_melt(Cell cell, HeatChange change) {
    const NodeDefinition& node = core_.world.get_node(cell).definition();
    const std::string& target = change == HeatChange::melt ? node.melt : node.freeze;
    // A target that names no node leaves the cell as it is and counts as no change.
    if (!core_.items.find_node(target)) return 0;
    NodeRecord changed = core_.items.node(target);
    // Snow and flowing water pass their level on to each other.
    const NodeTraits traits = traits_[changed.id()];
    if (traits.max_level > 1 && changed.id() != traits.source) {
        changed =
            changed.with_param2(std::min<int>(core_.world.get_node_level(cell), traits.max_level));
    }
    return core_.world.set_node(cell, changed, Speed::fastest);
}

AbmDefinition Heat::make_rule() {
    Texts nodes;
    for (const auto& [name, item] : core_.items.registered_items()) {
        const bool melts = item.groups.has("melt") && item.groups.get("melt") <= HOTTEST_WEATHER;
        if (item.type == ItemType::node && (melts || item.groups.has("freeze")))
            nodes.push_back(name);
    }
    const auto action = [this](Cell cell, NodeRecord node, ObjectCounts) {
        const Groups& groups = node.definition().groups;
        const double heat = heat_at(cell);
        // Both comparisons are strict, so heat exactly at a threshold changes nothing.
        if (groups.has("melt") && heat > groups.get("melt")) {
            freeze_melt(cell, HeatChange::melt);
        } else if (groups.has("freeze") && heat < groups.get("freeze")) {
            freeze_melt(cell, HeatChange::freeze);
        }
    };
    return {.label = "the heat step",
            .nodenames = nodes,
            .neighbors = {"air"},
            .interval = 10,
            .chance = 30,
            .catch_up = false,
            .action = action,
            .mod_origin = "??"};
}

}  // namespace tesselund::host
