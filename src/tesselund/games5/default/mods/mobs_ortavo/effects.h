// What is seen and heard of creatures.
#pragma once

#include <string_view>

#include "tesselund/games5/default/mods/mobs_ortavo/creature.h"

namespace tesselund::mobs {

inline constexpr std::string_view SMOKE = "tnt_smoke.png";

// A burst of particles, which fly apart at up to `radius` nodes a second.
void effect(Core& core, Position pos, int amount, std::string_view texture, double max_size = 1,
            double radius = 2);

// "" plays nothing. A creature is heard as far as the `distance` of its sounds.
void play_sound(const MobEntity& mob, std::string_view name);
void play_blast_sound(Core& core, Position pos, std::string_view name);

// An animation that the kind lacks leaves the present one playing.
void set_animation(MobEntity& mob, AnimationName name);

}  // namespace tesselund::mobs
