// A place for a support package to unpack things.
#pragma once

#include <string>

#include "tesselund/platform/random.h"

namespace tesselund::builtin::mainmenu {

// A path among the system's temporary files. The folder is not made, and two calls may give one
// path: whoever makes it must refuse one that exists.
std::string tempfolder(Random& random);

}  // namespace tesselund::builtin::mainmenu
