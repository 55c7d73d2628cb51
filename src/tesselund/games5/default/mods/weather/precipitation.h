// What rain and snow have in common: where they reach, and how players see them fall.
#pragma once

#include "tesselund/games5/default/mods/weather/weather.h"

namespace tesselund::weather {

bool is_under_open_sky(World& world, Cell cell);

// Shows each player who stands in the open the spawner, at every step. Its box is given relative to
// the player, and its amount for a strength of 1.
void show_precipitation(Core& core, double (Weather::*strength_at)(std::optional<Position>) const,
                        const ParticleSpawner& at_full_strength);

}  // namespace tesselund::weather
