// The nodes and groups that creatures tell apart, looked up once so that no step handles a name.
#pragma once

#include <vector>

#include "tesselund/platform/items.h"

namespace tesselund::mobs {

class Landmarks {
public:
    explicit Landmarks(Items& items);

    // Any node with "fence" or "gate" in its name.
    bool is_fence(NodeRecord node);

    const NodeRecord air, dirt, snow, flame;
    const GroupId flammable, unbreakable;
    const NodeSet liquid, water, lava_or_fire;
    // What an explosion leaves alone, and the containers that it may spill.
    const NodeSet blast_proof, chests;

private:
    const Items& items_;
    std::vector<bool> fences_;  // By ContentId.
};

}  // namespace tesselund::mobs
