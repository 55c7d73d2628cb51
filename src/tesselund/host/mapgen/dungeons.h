// Dungeons: walled rooms on one level under the ground, joined by corridors.
#pragma once

#include <optional>

#include "tesselund/host/mapgen/chunk.h"
#include "tesselund/platform/items.h"

namespace tesselund::host {

class Dungeons {
public:
    explicit Dungeons(Items& items);

    // One chunk in two that is deep enough gets one, which lies wholly inside it.
    std::optional<Dungeon> place(Chunk& chunk) const;

private:
    ContentId cobble_, mossy_cobble_, sandstone_brick_;
};

}  // namespace tesselund::host
