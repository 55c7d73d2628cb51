// Older worlds hold upside-down stairs and slabs as nodes of their own. With the setting
// `enable_stairs_replace_abm`, a periodic rule turns those into today's nodes.
#pragma once

#include <string_view>

#include "tesselund/platform/core.h"

namespace tesselund::stairs {

void load_legacy(Core& core);
// Registers the older upside-down node of that stair or slab, if they are being replaced.
void register_legacy_node(Core& core, std::string_view name);

}  // namespace tesselund::stairs
