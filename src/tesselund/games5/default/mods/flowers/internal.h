// What the module's files offer each other. Not for other modules.
#pragma once

#include <optional>
#include <string>

#include "tesselund/platform/core.h"

namespace tesselund::flowers {

inline constexpr char WATERLILY[] = "flowers:waterlily";

// What flowers and mushrooms have in common. The caller adds groups of its own.
NodeDefinition small_plant(std::string description, const std::string& image,
                           const Box& selection_box);

// Draws one of the area's columns, and gives the lowest air in it that lies on `ground`.
std::optional<Cell> draw_spot_on(const World& world, Random& random, Area area, ContentId ground);

// With a random facing. False when nothing was written.
bool lay_waterlily(World& world, Random& random, Cell cell);

void load_mapgen(Core& core);
void load_moonflower(Core& core);
void load_simple_flowers(Core& core);
void load_mushrooms(Core& core);
void load_waterlily(Core& core);

}  // namespace tesselund::flowers
