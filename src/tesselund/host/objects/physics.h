// Moves objects, and stops the physical ones at the nodes' collision boxes.
#pragma once

#include <vector>

#include "tesselund/host/map/map.h"
#include "tesselund/host/map/node_traits.h"
#include "tesselund/platform/object.h"

namespace tesselund::host {

class Physics {
public:
    Physics(Core& core, const Map& map, const TraitTable& traits)
        : core_(core), map_(map), traits_(traits) {}

    // Changes the velocity, and gives the new position. A speed that a node stops becomes exactly
    // 0. A node that the object is already inside does not hold it. A body whose box has grown or
    // been put into a wall, or past a side of the map, spends the move on being shoved out, so that
    // it neither walks through the wall nor hangs on the nodes of the wall below.
    Position move(ObjectState& object, double dtime);

private:
    void gather_obstacles(const Box& reach);
    void add_node_boxes(Cell cell, ContentId id, int param2);
    void add_connections(Cell cell, const NodeDefinition& node, const NodeBox& shape);
    Vector slide(Box body, Vector way) const;
    Vector step_up(const Box& body, Vector way, double height) const;

    Core& core_;
    const Map& map_;
    const TraitTable& traits_;
    std::vector<Box> obstacles_;
};

}  // namespace tesselund::host
