// The layers of the generator "indev": the list in the setting `mg_params` is stacked over and
// over, in gentle waves, in place of the stone.
#pragma once

#include <vector>

#include "tesselund/host/mapgen/chunk.h"
#include "tesselund/platform/core.h"

namespace tesselund::host {

class Strata {
public:
    // A bad text is logged, and then there are no layers.
    Strata(Core& core, std::string_view mg_params, std::uint64_t world_seed);

    void place(Chunk& chunk) const;

private:
    struct Layer {
        ContentId id;
        int y_min, y_max;
    };

    void read(Items& items, const Value& params);

    ContentId stone_;
    Noise waves_;
    // One entry for each node of thickness, from the top down.
    std::vector<Layer> stack_;
};

}  // namespace tesselund::host
