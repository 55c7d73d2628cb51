/*
 * Appends each record to its list in order of registration, then sets its origin from `modules_`,
 * overwriting whatever origin the caller had put there.
 */
#include "tesselund/platform/mapgen.h"

#include "tesselund/platform/modules.h"

namespace tesselund {

void MapgenContent::register_ore(OreDefinition ore) {
    ores_.emplace_back(std::move(ore)).mod_origin = modules_.origin();
}

void MapgenContent::register_biome(BiomeDefinition biome) {
    biomes_.emplace_back(std::move(biome)).mod_origin = modules_.origin();
}

void MapgenContent::register_decoration(DecorationDefinition decoration) {
    decorations_.emplace_back(std::move(decoration)).mod_origin = modules_.origin();
}

}  // namespace tesselund
