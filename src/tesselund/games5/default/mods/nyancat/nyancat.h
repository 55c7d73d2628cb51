// A rare find deep underground: a cat's head with a straight rainbow trail behind it.
#pragma once

#include <cstdint>

#include "tesselund/platform/core.h"

namespace tesselund::nyancat {

Module module();

// Writes the head, and `length` nodes of trail in the direction of the facedir, over whatever is
// there. A facedir outside 0 to 3 counts as 0.
void place(Core& core, Cell cell, int facedir, int length);

// Sows trails in a new chunk. One seed always sows the same.
void generate(Core& core, Cell minp, Cell maxp, std::uint32_t seed);

}  // namespace tesselund::nyancat
