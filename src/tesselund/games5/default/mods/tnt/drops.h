// What a blast collects of the things it destroys, and throws out again.
#pragma once

#include <map>
#include <string>

#include "tesselund/platform/core.h"

namespace tesselund::tnt {

// One stack for each item name, however many items that makes.
using Drops = std::map<std::string, ItemStack, std::less<>>;

// Rubble may be lost on the way. A later stack of a name adds only its count.
void add_drop(Random& random, Drops& drops, const ItemStack& stack);

// Scatters at most one full stack of each kind around the crater.
void eject_drops(Core& core, const Drops& drops, Position pos, double radius);

}  // namespace tesselund::tnt
