// Thin panes that join their neighbours.
#pragma once

#include <array>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

#include "tesselund/platform/core.h"

namespace tesselund::xpanes {

Module module();

struct PaneDefinition {
    std::string description;
    // The first dresses the four sides and the third the top and bottom; the second is not used.
    std::array<std::string, 3> textures;
    std::string inventory_image, wield_image;
    std::optional<NodeSounds> sounds;
    Groups groups;
    // The rows that make 16 flat panes.
    std::vector<Texts> recipe;
};

// The flat pane "xpanes:NAME_flat", which is the item, and "xpanes:NAME" for corners and crossings.
void register_pane(Core& core, std::string_view name, const PaneDefinition& definition);

}  // namespace tesselund::xpanes
