// The engine's own platform layer, which the game must never reach.
#pragma once

#include <string_view>

namespace other_engine {

std::string_view platform_name();

}  // namespace other_engine
