// Flowers, mushrooms, the waterlily and the moon flower.
#pragma once

#include <functional>
#include <string>
#include <vector>

#include "tesselund/platform/core.h"

namespace tesselund::flowers {

Module module();

// A simple flower.
struct FlowerData {
    // What follows "flowers:".
    std::string name;
    std::string description;
    Box selection_box;
    Groups groups;
};

// The module's table: core.modules.get<flowers::Flowers>()
struct Flowers {
    std::vector<FlowerData> datas;
    // Acts on a node of group "flora". Its rule looks it up at each run, so a module may replace
    // it.
    std::function<void(Cell, NodeRecord)> flower_spread;
};

// Opens a closed moon flower at night under the open sky, and closes an open one by day.
void set_moonflower(Core& core, Cell cell, NodeRecord node);

}  // namespace tesselund::flowers
