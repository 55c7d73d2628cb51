// The start-up: the first code that runs in every environment.
#pragma once

#include <string_view>

#include "tesselund/platform/environment.h"

namespace tesselund::builtin {

// The mode is "game" for a Core, "mainmenu" for a MenuEnvironment and "async" for a
// WorkerEnvironment. Anything else raises an error.
void start(Environment& environment, std::string_view mode);

}  // namespace tesselund::builtin
