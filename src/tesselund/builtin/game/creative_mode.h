// Creative mode, in which building uses nothing up.
#pragma once

#include "tesselund/platform/core.h"

namespace tesselund::builtin {

inline bool is_creative(const Core& core) {
    return core.settings.is_on("creative_mode");
}

// Takes one item off the stack, unless the game is in creative mode.
inline void spend_one(const Core& core, ItemStack& stack) {
    if (!is_creative(core)) stack.take_item();
}

}  // namespace tesselund::builtin
