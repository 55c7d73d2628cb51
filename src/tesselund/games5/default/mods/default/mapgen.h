// What the base module gives the host's map generators. Loading it registers what suits the world.
#pragma once

#include "tesselund/platform/core.h"

namespace tesselund::default_ {

// Whether the world's generator is "v6" or "indev", which know no biomes.
bool has_older_generator(const Core& core);

// Adds to the ores that are registered.
void register_ores(Core& core);
// Each of these replaces all the biomes, or all the decorations, whoever registered them.
void register_biomes(Core& core);
void register_decorations(Core& core);
void register_mgv6_decorations(Core& core);

}  // namespace tesselund::default_
