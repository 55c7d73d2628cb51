// The command `around`: the land around a player, seen from above, as text.
#pragma once

#include <string>

#include "tesselund/host/engine.h"

namespace tesselund::console {

// Loads the land that it draws.
std::string surface_map(host::Engine& engine, ObjectRef player, int radius);

}  // namespace tesselund::console
