/*
 * Flattens node definitions into the few values that light, physics and liquids read, and keeps
 * them in a table indexed by content id. traits_of derives one entry, and rebuild fills the table
 * up to the present number of ids. The work is lazy: the table's lookup calls rebuild when an id
 * lies past its end or the items' revision has moved on.
 */
#include "tesselund/host/map/node_traits.h"

#include <algorithm>

#include "tesselund/host/map/levels.h"

namespace tesselund::host {
namespace {

constexpr int DEFAULT_LIQUID_LEVELS = 8;

NodeTraits::Shape shape_of(const NodeDefinition& node) {
    if (!node.walkable) return NodeTraits::Shape::nothing;
    // The collision box takes precedence over the node box. With neither, or with a regular one,
    // the node counts as a full cube.
    const std::optional<NodeBox>& box = node.collision_box ? node.collision_box : node.node_box;
    return box && box->type != NodeBox::Type::regular ? NodeTraits::Shape::boxes
                                                      : NodeTraits::Shape::cube;
}

NodeTraits traits_of(const NodeDefinition& node, Items& items) {
    NodeTraits traits;
    traits.optics = {.passes_light = node.paramtype == ParamType::light || node.sunlight_propagates,
                     .passes_sun = node.sunlight_propagates,
                     .glow = std::uint8_t(std::clamp(node.light_source, 0, FULL_SUN - 1))};
    traits.shape = shape_of(node);
    const NodeDefinition* source = items.find_node(node.liquid_alternative_source);
    const NodeDefinition* flowing = items.find_node(node.liquid_alternative_flowing);
    // Both forms must be registered and differ, so flows also tells that source and flowing hold
    // real ids; otherwise they stay CONTENT_IGNORE.
    traits.flows = node.liquidtype != LiquidType::none && source && flowing && source != flowing;
    if (traits.flows) {
        traits.source = items.content_id(source->name);
        traits.flowing = items.content_id(flowing->name);
    }
    const int levels = node.leveled.value_or(0);
    // Before the clamp, a leveled value of 0 becomes 8 for a node that flows and stays 0 for
    // others.
    traits.max_level = std::uint8_t(
        std::clamp(traits.flows && levels <= 0 ? DEFAULT_LIQUID_LEVELS : levels, 0, LEVEL_MASK));
    traits.is_washed_away = node.groups.get("drop_by_liquid") != 0;
    traits.is_floodable = node.floodable || traits.is_washed_away;
    traits.hot = node.groups.get("hot");
    return traits;
}

}  // namespace

void TraitTable::rebuild() const {
    // New ids only extend the table, but a new revision discards every entry, since its definition
    // may have changed.
    if (revision_ != core_.items.revision()) table_.clear();
    revision_ = core_.items.revision();
    while (table_.size() < core_.items.content_count()) {
        table_.push_back(
            traits_of(*core_.items.content(ContentId(table_.size())).node_or_default, core_.items));
    }
    // Nothing falls into the part of the map that is not loaded.
    table_[CONTENT_IGNORE].shape = NodeTraits::Shape::cube;
}

}  // namespace tesselund::host
