// How a node's level is kept in its param2.
#pragma once

#include <algorithm>

#include "tesselund/host/map/node_traits.h"

namespace tesselund::host {

inline constexpr int LEVEL_MASK = 63;
// A source with this bit in its param2 is a spring, which never runs dry.
inline constexpr int SPRING_BIT = 128;

// A node that was written with param2 0 holds one level, and a source at least its full measure.
inline int level_of(const NodeTraits& traits, ContentId id, int param2) {
    if (traits.max_level == 0) return 0;
    const int stored = param2 & LEVEL_MASK;
    if (!traits.flows) return std::clamp<int>(stored, 1, traits.max_level);
    return std::max<int>(stored, id == traits.source ? traits.max_level : 1);
}

// The form of a liquid that holds that level.
inline ContentId liquid_at_level(const NodeTraits& liquid, int level) {
    return level <= 0 ? CONTENT_AIR : level >= liquid.max_level ? liquid.source : liquid.flowing;
}

}  // namespace tesselund::host
