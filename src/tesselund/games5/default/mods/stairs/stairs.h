// A stair and a slab for every building material.
#pragma once

#include <optional>
#include <string_view>
#include <vector>

#include "tesselund/platform/core.h"

namespace tesselund::stairs {

Module module();

// The nodes are "stairs:stair_" and "stairs:slab_" with the subname, whichever module calls.
// `recipeitem` is what they are crafted from and what two slabs join into, and `melt` is the node
// that they melt into; "" for none.

void register_stair(Core& core, std::string_view subname, std::string_view recipeitem,
                    const Groups& groups, const std::vector<Tile>& images,
                    std::string_view description, const std::optional<NodeSounds>& sounds,
                    std::string_view melt = "");

void register_slab(Core& core, std::string_view subname, std::string_view recipeitem,
                   const Groups& groups, const std::vector<Tile>& images,
                   std::string_view description, const std::optional<NodeSounds>& sounds,
                   std::string_view melt = "");

void register_stair_and_slab(Core& core, std::string_view subname, std::string_view recipeitem,
                             const Groups& groups, const std::vector<Tile>& images,
                             std::string_view desc_stair, std::string_view desc_slab,
                             const std::optional<NodeSounds>& sounds, std::string_view melt = "");

}  // namespace tesselund::stairs
