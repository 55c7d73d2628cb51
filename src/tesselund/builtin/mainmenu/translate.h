// The menu's translation function. No translations are shipped, so it only fills placeholders.
#pragma once

#include <string>
#include <string_view>

#include "tesselund/platform/text.h"

namespace tesselund::builtin::mainmenu {

// "$1" becomes the first argument, and so on up to "$9". One without an argument stays.
std::string translate(std::string_view text, const Texts& arguments = {});

}  // namespace tesselund::builtin::mainmenu
