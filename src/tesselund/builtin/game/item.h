// The default definitions, which complete every item and node that is registered.
#pragma once

#include <optional>
#include <string>
#include <string_view>

#include "tesselund/platform/core.h"

namespace tesselund::builtin {

// The texture of a cube with these three pictures. One that is left out is the first again.
std::string inventorycube(std::string_view top, std::optional<std::string_view> left = {},
                          std::optional<std::string_view> right = {});

// The pointed node, or with `above` the cell in front of it; or where the pointed object is.
std::optional<Position> get_pointed_thing_position(const PointedThing& pointed, bool above = false);

// Fills the default definitions and `core.actions`.
void load_item(Core& core);

}  // namespace tesselund::builtin
