// What the module's files offer each other. Not for other modules.
#pragma once

#include "tesselund/games5/default/mods/creative/creative.h"

namespace tesselund::creative {

inline constexpr std::string_view TRASH = "creative_trash";

void load_inventories(Creative& creative);
void load_pages(Creative& creative);
void load_building(Core& core);

}  // namespace tesselund::creative
