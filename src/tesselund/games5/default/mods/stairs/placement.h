// Which way a stair or a slab faces when it is placed.
#pragma once

#include <string_view>

#include "tesselund/platform/core.h"

namespace tesselund::stairs {

// The facedir that hangs from the ceiling and faces as the upright one does.
int upside_down(int facedir);

// It rises away from the placer.
NewStack place_stair(Core& core, ItemStack stack, ObjectRef placer, const PointedThing& pointed);

// It lies against the pointed face. On the open face of its like, the two become `full_block`.
NewStack place_slab(Core& core, std::string_view full_block, ItemStack stack, ObjectRef placer,
                    const PointedThing& pointed);

}  // namespace tesselund::stairs
