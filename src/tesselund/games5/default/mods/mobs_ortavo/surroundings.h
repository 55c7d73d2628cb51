// A creature's dealings with the world around it: gravity, harm from light and liquids, grazing.
#pragma once

#include <optional>

#include "tesselund/games5/default/mods/mobs_ortavo/creature.h"

namespace tesselund::mobs {

// Whether everything within the radius lies in the part of the map where creatures may be.
bool within_limits(Position pos, double radius);
// The node there; the fallback, or else dirt, where it is not loaded or not registered.
NodeRecord node_ok(const Mobs& mobs, Position pos, std::optional<NodeRecord> fallback = {});
// The nearest player within that distance, or an empty handle.
ObjectRef player_near(const Core& core, Position pos, double radius);
// As of its last environment check.
bool is_daytime(const MobEntity& mob);

// Both may remove the creature.
void falling(MobEntity& mob, Position pos);
void do_env_damage(MobEntity& mob);
// Grazing, which also brings back wool and milk.
void replace(MobEntity& mob);

}  // namespace tesselund::mobs
