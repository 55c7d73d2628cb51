// One end of a player's inventory action.
#pragma once

#include <string>

#include "tesselund/platform/inventory.h"

namespace tesselund::host {

struct InventorySlot {
    InventoryLocation where;
    std::string list;
    int index = 0;  // From 0.

    bool operator==(const InventorySlot&) const = default;
};

}  // namespace tesselund::host
