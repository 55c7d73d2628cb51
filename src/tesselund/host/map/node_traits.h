// What light, physics and liquids need to know of each node, in a flat table by identifier.
#pragma once

#include <vector>

#include "tesselund/platform/core.h"

namespace tesselund::host {

inline constexpr int FULL_SUN = 15;

struct NodeTraits {
    struct Optics {
        bool passes_light = false;
        // The full sun goes straight down through it without weakening.
        bool passes_sun = false;
        std::uint8_t glow = 0;

        bool operator==(const Optics&) const = default;
    };
    enum class Shape : std::uint8_t { nothing, cube, boxes };

    Optics optics;
    Shape shape = Shape::cube;
    // 0 for a node without levels.
    std::uint8_t max_level = 0;
    // A liquid that names both of its forms. Soils that only call themselves a source are none.
    bool flows = false;
    // A liquid may take its place; one that is washed away leaves its drops.
    bool is_floodable = false, is_washed_away = false;
    ContentId source = CONTENT_IGNORE, flowing = CONTENT_IGNORE;
    int hot = 0;
};

class TraitTable {
public:
    explicit TraitTable(Core& core) : core_(core) {}

    NodeTraits operator[](ContentId id) const {
        if (id >= table_.size() || revision_ != core_.items.revision()) rebuild();
        return table_[id];
    }

private:
    void rebuild() const;

    Core& core_;
    mutable std::vector<NodeTraits> table_;
    mutable unsigned revision_ = 0;
};

}  // namespace tesselund::host
