/*
 * Applies the world's effects to a creature and answers questions about its surroundings for the
 * other parts of the framework. Gravity and landing are handled by falling, while do_env_damage
 * deals with light, water and lava and refreshes the stored time of day that is_daytime reads.
 * Harm is taken off health first, and check_for_death then judges the result.
 */
#include "tesselund/games5/default/mods/mobs_ortavo/surroundings.h"

#include <algorithm>
#include <cmath>

#include "tesselund/games5/default/mods/mobs_ortavo/damage.h"
#include "tesselund/games5/default/mods/mobs_ortavo/effects.h"
#include "tesselund/games5/default/mods/mobs_ortavo/framework.h"
#include "tesselund/games5/default/mods/mobs_ortavo/nametag.h"

namespace tesselund::mobs {

namespace {

// Both exclusive.
constexpr double LOWER_LIMIT = -30913, UPPER_LIMIT = 30928;
constexpr double HARMLESS_FALL = 5;
constexpr int HARMLESS_LIGHT = 12;

void hurt(MobEntity& mob, double damage, Position pos, std::string_view particle) {
    mob.health -= damage;
    effect(mob.core, pos, 5, particle);
}

// A fall is measured from where the creature last rested on the ground.
void land(MobEntity& mob, Position pos) {
    // The height is renewed even after a harmless drop, so walking down a slope does not add up to
    // one long fall.
    const double depth = mob.old_y - pos.y;
    mob.old_y = pos.y;
    if (depth <= HARMLESS_FALL) return;
    // A fall of 8.7 costs 3 health, the whole part of 3.7. One of 5.5 costs 0 but still shows the
    // smoke.
    hurt(mob, std::floor(depth - HARMLESS_FALL), pos, SMOKE);
    check_for_death(mob);
}

// Light of 12 is harmless and 13 hurts. An unknown light level counts as 0, so it does no harm.
bool is_in_daylight(const MobEntity& mob, Position pos) {
    return pos.y > 0 && is_daytime(mob) &&
           mob.core.world.get_node_light(nearest_cell(pos)).value_or(0) > HARMLESS_LIGHT;
}

}  // namespace

// The radius widens the point on every axis: a coordinate of 30900 passes with radius 20 but fails
// with 30, which reaches 30930.
bool within_limits(Position pos, double radius) {
    return std::min({pos.x, pos.y, pos.z}) - radius > LOWER_LIMIT &&
           std::max({pos.x, pos.y, pos.z}) + radius < UPPER_LIMIT;
}

NodeRecord node_ok(const Mobs& mobs, Position pos, std::optional<NodeRecord> fallback) {
    const NodeRecord node = mobs.core.world.get_node(nearest_cell(pos));
    if (!node.is_ignore() && node.is_registered()) return node;
    return fallback.value_or(mobs.landmarks.dirt);
}

ObjectRef player_near(const Core& core, Position pos, double radius) {
    ObjectRef nearest;
    // Starting from the radius makes it the limit and lets the loop narrow it. The limit is
    // inclusive, and of two players equally far the later one wins.
    double nearest_distance = radius;
    for (const ObjectRef player : core.players.get_connected_players()) {
        const double apart = distance(player.get_pos(), pos);
        if (apart <= nearest_distance) {
            nearest = player;
            nearest_distance = apart;
        }
    }
    return nearest;
}

bool is_daytime(const MobEntity& mob) {
    return mob.time_of_day > 0.2 && mob.time_of_day < 0.8;
}

void falling(MobEntity& mob, Position pos) {
    const MobKind& kind = mob.kind;
    if (kind.fly) return;
    const double rise = mob.object.get_velocity().y;

    // A search, unlike reading the node, touches no cell of a block that holds no liquid.
    if (!mob.core.world.find_node_near(nearest_cell(pos), 0, mob.mobs.landmarks.liquid)) {
        mob.object.set_acceleration({0, kind.fall_speed, 0});
        // No vertical speed outside liquid is taken as resting on the ground, which is when the
        // fall is settled.
        if (kind.fall_damage && rise == 0) land(mob, pos);
    } else if (kind.floats) {
        // The upward push weakens with the square of the rising speed: at 2 it is a quarter of
        // fall_speed, and at 1 or less it is the full value.
        const double brake = std::max(1.0, rise);
        mob.object.set_acceleration({0, -kind.fall_speed / (brake * brake), 0});
    } else if (rise > 0.1) {
        mob.object.set_acceleration({0, kind.fall_speed, 0});
    }
}

void do_env_damage(MobEntity& mob) {
    const MobKind& kind = mob.kind;
    const Landmarks& landmarks = mob.mobs.landmarks;
    count_down_tag(mob);

    const Position pos = mob.object.get_pos();
    // Must be refreshed before is_in_daylight, which judges by this stored value.
    mob.time_of_day = mob.core.time.get_timeofday();
    // Leaving the map limits removes the creature outright, without going through check_for_death.
    if (!within_limits(pos, 0)) return mob.object.remove();

    if (kind.light_damage != 0 && is_in_daylight(mob, pos))
        hurt(mob, kind.light_damage, pos, SMOKE);

    // The 0.1 lifts the sample off the bottom of the collision box, into the node the feet are in
    // rather than the floor beneath.
    const Position feet = pos.above(mob.collisionbox.y1 + 0.1);
    const NodeRecord node = node_ok(mob.mobs, feet, landmarks.air);
    mob.standing_in = node;
    if (kind.water_damage != 0 && landmarks.water.contains(node)) {
        hurt(mob, kind.water_damage, feet.above(), "bubble.png");
    }
    if (kind.lava_damage != 0 && landmarks.lava_or_fire.contains(node)) {
        hurt(mob, kind.lava_damage, feet.above(), "fire_basic_flame.png");
    }
    // One check covers the harm from light, water and lava together, so health may already be well
    // below zero here.
    check_for_death(mob);
}

// A replace_rate of 5 means one pass in five. Children do not graze, nor does a creature that is
// moving up or down.
void replace(MobEntity& mob) {
    const MobKind& kind = mob.kind;
    if (!kind.replace_rate || mob.child || !mob.core.random.one_in(*kind.replace_rate)) return;
    if (kind.replace_with.empty() || mob.object.get_velocity().y != 0) return;

    const Cell cell = nearest_cell(mob.object.get_pos().above(kind.replace_offset));
    if (!kind.grazes.contains(mob.core.world.get_node(cell))) return;
    mob.core.world.set_node(cell, kind.replace_with);
    if (mob.gotten) {
        mob.gotten = false;
        mob.update_look();
    }
}

}  // namespace tesselund::mobs
