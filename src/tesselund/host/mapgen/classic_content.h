// The generators "v6" and "indev" take no biomes from the game. They bring these of their own, with
// their trees, made of the "mapgen_" aliases.
#pragma once

#include <vector>

#include "tesselund/platform/mapgen.h"

namespace tesselund::host {

std::vector<BiomeDefinition> classic_biomes();
std::vector<DecorationDefinition> classic_trees();

}  // namespace tesselund::host
