// An aid for the authors of modules: reports the recipes that name items which do not exist.
#pragma once

#include "tesselund/platform/core.h"

namespace tesselund::builtin {

// The check runs once, in the first step after the modules have loaded.
void load_mod_debugging(Core& core);

}  // namespace tesselund::builtin
