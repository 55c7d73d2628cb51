// Dyes: "dye:" and a colour's name. They come from flowers and coal, and from mixing.
#pragma once

#include <string_view>

#include "tesselund/platform/modules.h"

namespace tesselund::dye {

Module module();

struct Colour {
    std::string_view name, label;
};

inline constexpr Colour COLOURS[] = {
    {"black", "Black"},
    {"blue", "Blue"},
    {"brown", "Brown"},
    {"cyan", "Cyan"},
    {"dark_green", "Dark Green"},
    {"dark_grey", "Dark Grey"},
    {"green", "Green"},
    {"grey", "Grey"},
    {"magenta", "Magenta"},
    {"orange", "Orange"},
    {"pink", "Pink"},
    {"red", "Red"},
    {"violet", "Violet"},
    {"white", "White"},
    {"yellow", "Yellow"},
};

}  // namespace tesselund::dye
