// Areas that are loaded or generated a little in each step.
#pragma once

#include <deque>

#include "tesselund/host/map/block_loader.h"

namespace tesselund::host {

class EmergeQueue {
public:
    EmergeQueue(Core& core, BlockLoader& loader) : core_(core), loader_(loader) {}

    // False when the area is too large, or lies outside the map.
    bool add(Area blocks, EmergeCallback callback);
    void step();

private:
    struct Request {
        // The next one is the last.
        std::vector<Cell> blocks;
        EmergeCallback callback;
    };

    Core& core_;
    BlockLoader& loader_;
    std::deque<Request> requests_;
};

}  // namespace tesselund::host
