// How a chasing creature finds its way to a target that it cannot run straight at.
#pragma once

#include <optional>

#include "tesselund/games5/default/mods/mobs_ortavo/creature.h"

namespace tesselund::mobs {

// Counts the time spent chasing, and now and then searches for a path.
void smart_mobs(MobEntity& mob, double dtime);
// For a creature that follows a path: the point to head for. Nothing when it gives the path up.
std::optional<Position> next_way_point(MobEntity& mob, double target_distance);

}  // namespace tesselund::mobs
