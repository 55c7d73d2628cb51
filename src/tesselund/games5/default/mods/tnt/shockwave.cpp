/*
 * Applies a blast to the objects around it. Each one found within the radius goes through `hit`,
 * where an entity may first answer for itself; the answer decides on knockback and damage and may
 * add drops to those of the blast. All effects weaken with distance.
 */
#include "tesselund/games5/default/mods/tnt/shockwave.h"

#include <algorithm>

namespace tesselund::tnt {
namespace {

// Each of these is multiplied by the radius and divided by the distance.
constexpr double ON_BLAST_DAMAGE = 4;
constexpr double KNOCKBACK_POWER = 10;
constexpr double PUNCH_DAMAGE = 20;

constexpr double MAX_KNOCKBACK_SPEED = 250;

Vector calc_velocity(Random& random, Position from, Position to, Vector old_velocity,
                     double power) {
    // Without a distance there is no direction to push in.
    if (from == to) return old_velocity;
    const Vector push = normalize(to - from) * power / std::max(1.0, distance(from, to));
    const Vector jitter = {random.uniform(-0.5, 0.5), random.uniform(-0.5, 0.5),
                           random.uniform(-0.5, 0.5)};
    const Vector velocity = push + old_velocity + jitter;
    const double speed = length(velocity);
    // Scales the whole vector, so the direction stays: a speed of 500 is halved to 250.
    return speed > MAX_KNOCKBACK_SPEED ? velocity * (MAX_KNOCKBACK_SPEED / speed) : velocity;
}

void hit(Core& core, ObjectRef object, Position pos, double radius, Drops& drops) {
    const Position object_pos = object.get_pos();
    // Keeps the divisor from reaching zero and caps the effect close by: at radius 3 the punch
    // does 60 up to distance 1, and 20 at distance 3.
    const double dist = std::max(1.0, distance(pos, object_pos));

    Entity* entity = object.entity();
    const BlastAnswer answer =
        entity ? entity->on_blast(ON_BLAST_DAMAGE * radius / dist) : BlastAnswer{};
    if (answer.do_knockback) {
        object.set_velocity(calc_velocity(core.random, pos, object_pos, object.get_velocity(),
                                          KNOCKBACK_POWER * radius));
    }
    if (answer.do_damage && !object.get_armor_groups().has("immortal")) {
        const ToolCapabilities blow = {.full_punch_interval = 1,
                                       .damage_groups = {{"fleshy", PUNCH_DAMAGE * radius / dist}}};
        object.punch(object, blow.full_punch_interval, blow, object_pos - pos);
    }
    for (const ItemStack& stack : answer.entity_drops) add_drop(core.random, drops, stack);
}

}  // namespace

void entity_physics(Core& core, Position pos, double radius, Drops& drops) {
    for (const ObjectRef object : core.objects.get_objects_inside_radius(pos, radius)) {
        // An earlier hit may have removed an object that is still on the list.
        if (object) hit(core, object, pos, radius, drops);
    }
}

}  // namespace tesselund::tnt
