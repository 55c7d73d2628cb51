// How a creature turns, moves and jumps. It moves along (-sin a, cos a), where a is its object's
// yaw plus its `rotate`.
#pragma once

#include <numbers>

#include "tesselund/games5/default/mods/mobs_ortavo/creature.h"

namespace tesselund::mobs {

constexpr double radians(double degrees) {
    return degrees / 180 * std::numbers::pi;
}

// The horizontal speed. Setting it keeps the vertical one.
void set_velocity(MobEntity& mob, double speed);
double get_velocity(const MobEntity& mob);
void set_vertical_velocity(MobEntity& mob, double speed);
// Sets the speed and the animation together.
void set_gait(MobEntity& mob, double speed, AnimationName animation);
// Stops it, in the state "stand".
void stand_still(MobEntity& mob);

void face(MobEntity& mob, Position point);
void turn_away(MobEntity& mob, Position point);
void turn_at_random(MobEntity& mob);
// The unit vector along the object's yaw alone, without `rotate`.
Vector front_of(const MobEntity& mob);

// It rests on something and hardly moves.
bool is_halted(const MobEntity& mob);
bool is_at_cliff(const MobEntity& mob);
// Jumps when there is a node ahead to jump onto; otherwise it gives up walking.
void do_jump(MobEntity& mob);
// The jump of one that is after somebody: when it is halted, or with `jump_chance` at any landing.
void jump_in_pursuit(MobEntity& mob);

}  // namespace tesselund::mobs
