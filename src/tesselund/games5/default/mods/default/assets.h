// How the module's images and schematics are named.
#pragma once

#include <string>
#include <string_view>

#include "tesselund/platform/core.h"

namespace tesselund::default_ {

// image_of("default:tree", "_top") is "default_tree_top.png".
inline std::string image_of(std::string_view item, std::string_view suffix = "") {
    return concat(replace_all(item, ":", "_"), suffix, ".png");
}

inline std::string schematic_path(const Core& core, std::string_view file) {
    return concat(core.modules.get_modpath("default").value(), "/schematics/", file);
}

}  // namespace tesselund::default_
