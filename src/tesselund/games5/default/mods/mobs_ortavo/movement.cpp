/*
 * Turns a creature, sets its speed and decides when it jumps. The velocity helpers read the
 * object's current velocity and replace only their own part of it, so horizontal and vertical
 * motion can be set separately. Speed is applied along the yaw at the time of the call, so a
 * creature has to be turned before set_velocity.
 */
#include "tesselund/games5/default/mods/mobs_ortavo/movement.h"

#include <cmath>

#include "tesselund/games5/default/mods/mobs_ortavo/effects.h"
#include "tesselund/games5/default/mods/mobs_ortavo/framework.h"
#include "tesselund/games5/default/mods/mobs_ortavo/surroundings.h"

namespace tesselund::mobs {

namespace {

constexpr double HALTED_SPEED = 0.5;

// Angle 0 points along +z, and 90 degrees along -x.
Vector direction_of(double angle) {
    return {-std::sin(angle), 0, std::cos(angle)};
}

// The heading is the inverse of direction_of: an offset of (-1, 0, 0) gives 90 degrees. `rotate`
// is subtracted because set_velocity adds it again. Without turns_along_axes, a point exactly in
// line on x or z leaves the yaw alone; with it, a zero offset falls back to 90 degrees.
void turn(MobEntity& mob, Position point, double from_heading) {
    const Vector offset = point - mob.object.get_pos();
    if (!mob.mobs.rules.turns_along_axes && (offset.x == 0 || offset.z == 0)) return;
    const bool has_heading = offset.x != 0 || offset.z != 0;
    const double heading = has_heading ? std::atan2(-offset.x, offset.z) : radians(90);
    mob.object.set_yaw(heading + from_heading - mob.rotate);
}

Position feet_of(const MobEntity& mob) {
    return mob.object.get_pos().above(mob.collisionbox.y1);
}

// From the middle of the creature to half a node beyond its box.
Vector look_ahead(const MobEntity& mob) {
    return front_of(mob) * (mob.collisionbox.x2 + 0.5);
}

}  // namespace

void set_velocity(MobEntity& mob, double speed) {
    Vector velocity;
    if (speed != 0) velocity = direction_of(mob.object.get_yaw() + mob.rotate) * speed;
    velocity.y = mob.object.get_velocity().y;
    mob.object.set_velocity(velocity);
}

double get_velocity(const MobEntity& mob) {
    const Vector velocity = mob.object.get_velocity();
    return length({velocity.x, 0, velocity.z});
}

void set_vertical_velocity(MobEntity& mob, double speed) {
    const Vector velocity = mob.object.get_velocity();
    mob.object.set_velocity({velocity.x, speed, velocity.z});
}

void set_gait(MobEntity& mob, double speed, AnimationName animation) {
    set_velocity(mob, speed);
    set_animation(mob, animation);
}

void stand_still(MobEntity& mob) {
    mob.state = State::stand;
    set_gait(mob, 0, AnimationName::stand);
}

void face(MobEntity& mob, Position point) {
    turn(mob, point, 0);
}

void turn_away(MobEntity& mob, Position point) {
    turn(mob, point, radians(180));
}

void turn_at_random(MobEntity& mob) {
    mob.object.set_yaw(radians(mob.core.random.between(-180, 180)));
}

Vector front_of(const MobEntity& mob) {
    return direction_of(mob.object.get_yaw());
}

// The vertical speed must be exactly 0, so a creature that is rising or falling is not halted.
bool is_halted(const MobEntity& mob) {
    return mob.object.get_velocity().y == 0 && get_velocity(mob) <= HALTED_SPEED;
}

// A cliff means that nothing blocks the line from the point ahead, at foot level, down through
// fear_height. A fear_height of 0 turns the test off.
bool is_at_cliff(const MobEntity& mob) {
    if (mob.kind.fear_height == 0) return false;
    const Position ahead = feet_of(mob) + look_ahead(mob);
    return !mob.core.world.find_sight_blocker(ahead, ahead.below(mob.kind.fear_height));
}

// Needs walkable ground 0.2 below the feet, so there is no second jump in mid-air. The node ahead
// is tested 0.3 above the feet.
void do_jump(MobEntity& mob) {
    if (mob.kind.fly || mob.child) return;
    const Position ground = feet_of(mob).below(0.2);
    if (!node_ok(mob.mobs, ground).definition().walkable) return;

    Landmarks& landmarks = mob.mobs.landmarks;
    const NodeRecord ahead = node_ok(mob.mobs, ground.above(0.5) + look_ahead(mob));
    if (ahead.id() == landmarks.snow.id()) return;

    // A fence ahead does not prompt a jump, but a kind with a walk_chance of 0 jumps whatever is
    // ahead, other than the snow node ruled out above.
    if ((ahead.definition().walkable && !landmarks.is_fence(ahead)) || mob.kind.walk_chance == 0) {
        Vector velocity = mob.object.get_velocity() * mob.mobs.rules.jump_thrust;
        // Replaces the scaled vertical speed, so jump_thrust affects only the horizontal part.
        velocity.y = mob.kind.jump_height + 1;
        mob.object.set_velocity(velocity);
        play_sound(mob, mob.kind.sounds.jump);
    } else if (mob.state != State::attack) {
        // Only the state and the animation change here; the speed is left to the caller.
        mob.state = State::stand;
        set_animation(mob, AnimationName::stand);
    }
}

void jump_in_pursuit(MobEntity& mob) {
    // With a jump_chance above 0 a moving creature may hop as well; `jump` alone waits until it is
    // halted.
    const bool hops = mob.kind.jump_chance > 0 && mob.object.get_velocity().y == 0;
    if (hops || (mob.kind.jump && is_halted(mob))) do_jump(mob);
}

}  // namespace tesselund::mobs
