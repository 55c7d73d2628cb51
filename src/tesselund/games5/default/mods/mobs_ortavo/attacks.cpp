/*
 * Carries out one step of a creature's attack. The entry point measures the distance to the target
 * once, gives up if the target is lost, and otherwise passes the measured positions to the routine
 * for the kind's attack type. Punches, shots and the fuse share one timer on the creature. Only
 * the count-down advances it in here; the other attacks just compare and reset it, so the
 * creature's step has to keep it running.
 */
#include "tesselund/games5/default/mods/mobs_ortavo/attacks.h"

#include <cmath>
#include <utility>

#include "tesselund/games5/default/mods/mobs_ortavo/damage.h"
#include "tesselund/games5/default/mods/mobs_ortavo/effects.h"
#include "tesselund/games5/default/mods/mobs_ortavo/framework.h"
#include "tesselund/games5/default/mods/mobs_ortavo/movement.h"
#include "tesselund/games5/default/mods/mobs_ortavo/paths.h"
#include "tesselund/games5/default/mods/mobs_ortavo/surroundings.h"
#include "tesselund/games5/default/mods/mobs_ortavo/targets.h"

namespace tesselund::mobs {

namespace {

// On the attack timer, which runs twice as fast in a count-down.
constexpr double FUSE = 3;
constexpr double BLINK_INTERVAL = 0.2;
constexpr double PUNCH_INTERVAL = 1;
// Added to both positions for the line of sight of a punch, whatever the size of the two.
constexpr double EYE_HEIGHT = 1.5;
// The climb of a flier that has left its medium.
constexpr double STRANDED_CLIMB = 0.01;
// In percent, for each step in which a shot is due.
constexpr int SHOT_CHANCE = 60;

// Where the two stand at the start of the step.
struct Duel {
    Position own, target;
    double distance;
};

// Exploding.

void blow_up(MobEntity& mob) {
    Core& core = mob.core;
    // Taken at the start, so that the sound, the smoke and the explosion do not depend on the
    // object after the blast has hurt it.
    const Position pos = mob.object.get_pos();
    const int radius = mob.kind.explosion_radius.value_or(1);
    // This may well kill the creature itself, which does not stop the explosion.
    entity_physics(mob.mobs, pos, radius);

    // Near water or in a protected area there is only sound and smoke. Creatures and players
    // nearby have been dealt with above in either case.
    if (core.world.find_node_near(nearest_cell(pos), 1, mob.mobs.landmarks.water) ||
        core.is_protected(pos, "")) {
        play_blast_sound(core, pos, mob.kind.sounds.explode);
        effect(core, pos, 15, SMOKE, 5);
    } else {
        mob.mobs.explosion(pos.below(),
                           {.radius = radius, .smoke = true, .sound = mob.kind.sounds.explode});
    }
    mob.object.remove();
}

// The flag is still unset on the first step of a rush, so that step never hops. From the second
// step on, a creature that stands although it was told to run is taken as blocked and hops.
void rush(MobEntity& mob) {
    if (std::exchange(mob.v_start, true) && is_halted(mob)) {
        if (const auto hop = mob.mobs.rules.exploder_hop) {
            set_vertical_velocity(mob, *hop);
        } else {
            do_jump(mob);
        }
    }
    // A target that gets out of reach resets the fuse, and the count-down starts from zero when it
    // is caught again.
    mob.timer = mob.blinktimer = 0;
    set_gait(mob, mob.kind.run_velocity, AnimationName::run);
}

void count_down(MobEntity& mob, double dtime) {
    set_velocity(mob, 0);
    if (mob.mobs.rules.countdown_shows_punch) set_animation(mob, AnimationName::punch);
    // Comes on top of the time that the creature's step adds, so a fuse of 3 burns down in about
    // 1.5 seconds.
    mob.timer += dtime;
    mob.blinktimer += dtime;
    if (mob.blinktimer > BLINK_INTERVAL) {
        mob.blinktimer = 0;
        mob.blinkstatus = !mob.blinkstatus;
        mob.object.set_texture_mod(mob.blinkstatus ? "^[brighten" : "");
    }
    // Last, because the explosion removes the object.
    if (mob.timer > FUSE) blow_up(mob);
}

void explode(MobEntity& mob, const Duel& duel, double dtime) {
    face(mob, duel.target);
    if (duel.distance > mob.kind.reach) return rush(mob);
    count_down(mob, dtime);
}

// Melee.

void steer_vertically(MobEntity& mob, const Duel& duel) {
    // Compares whole rows, and aims one above the target's position. At 5.2 against a target at
    // 4.6 both give 5 and the height is left alone; against 6.3 it is 5 to 7, and the flier
    // climbs.
    const double own = std::floor(duel.own.y), theirs = std::floor(duel.target.y + 1);
    if (own == theirs) return;
    const bool in_medium = mob.kind.medium.contains(node_ok(mob.mobs, duel.own));
    // Outside the medium it barely drifts, so it does not fly on through what it cannot live in.
    const double speed = in_medium ? mob.kind.walk_velocity : STRANDED_CLIMB;
    set_vertical_velocity(mob, own < theirs ? speed : -speed);
}

void chase(MobEntity& mob, double dtime) {
    if (mob.kind.pathfinding != Pathfinding::none) smart_mobs(mob, dtime);
    // The path search can end with the creature's object gone, and everything below needs it.
    if (!mob.object) return;
    jump_in_pursuit(mob);
    // Stops at the edge instead of running over it after the target.
    if (is_at_cliff(mob)) return set_gait(mob, 0, AnimationName::stand);
    set_gait(mob, mob.kind.run_velocity, AnimationName::run);
}

void strike(MobEntity& mob, Position own, Position aim) {
    const MobKind& kind = mob.kind;
    // In reach no path is needed. Dropping it lets the next step head for the target itself
    // instead of a way point.
    mob.path.stuck_timer = 0;
    mob.path.following = false;
    set_velocity(mob, 0);
    if (mob.mobs.rules.punch_shows_once_in_reach) set_animation(mob, AnimationName::punch);

    if (mob.timer <= PUNCH_INTERVAL) return;
    // Reset before the line of sight is checked, so a blow that is blocked also costs the full
    // interval.
    mob.timer = 0;
    // Replaces the rest of the blow: animation, sound and damage are then up to the custom attack.
    if (kind.custom_attack) return kind.custom_attack(mob, aim);

    // The draw is made only for kinds that have a second punch.
    const bool second = kind.double_melee_attack && mob.core.random.one_in(2);
    set_animation(mob, second ? AnimationName::punch2 : AnimationName::punch);
    if (!line_of_sight_water(mob, aim.above(EYE_HEIGHT), own.above(EYE_HEIGHT))) return;
    play_sound(mob, kind.sounds.attack);
    punch_fleshy(mob.attack, mob.object, kind.damage);
}

void melee(MobEntity& mob, const Duel& duel, double dtime) {
    const bool in_reach = duel.distance <= mob.kind.reach;
    if (mob.kind.fly && !in_reach) steer_vertically(mob, duel);

    std::optional<Position> aim = duel.target;
    // While it follows a path, the creature turns towards the next way point and not the target.
    // If there is none, this step neither turns nor moves it.
    if (mob.path.following && mob.path.way && mob.kind.attack_type != AttackType::dogshoot) {
        aim = next_way_point(mob, duel.distance);
    }
    if (!aim) return;
    face(mob, *aim);
    if (in_reach) return strike(mob, duel.own, *aim);
    chase(mob, dtime);
}

// Shooting.

void shoot(MobEntity& mob, const Duel& duel) {
    const MobKind& kind = mob.kind;
    face(mob, duel.target);
    set_velocity(mob, 0);
    // A kind without an interval faces its target and stands, but never shoots.
    if (!kind.shoot_interval || mob.timer <= *kind.shoot_interval) return;
    // A failed roll leaves the timer alone, so the next step rolls again and the shot is only
    // delayed.
    if (!roll_percent(mob.core, SHOT_CHANCE)) return;

    const Vector aim = duel.target.below(0.5) - duel.own.above(0.5);
    const double range = length(aim);
    // A range of zero would be divided by below, and an unknown arrow cannot be launched. Both
    // leave the timer running.
    if (range == 0 || !mob.mobs.arrow_names.contains(kind.arrow)) return;

    mob.timer = 0;
    set_animation(mob,
                  mob.mobs.rules.shot_shows_punch ? AnimationName::punch : AnimationName::shoot);
    play_sound(mob, kind.sounds.shoot_attack);
    // The middle of the collision box: for a box from -1 to 0.8 that is 0.1 below the origin.
    const Position muzzle = duel.own.above((mob.collisionbox.y1 + mob.collisionbox.y2) / 2);
    if (const Projectile* arrow = mob.mobs.launch(muzzle, kind.arrow, {})) {
        // Dividing by the range brings the aim to the arrow's own speed. An aim of (3, 0, 4) has
        // range 5, so an arrow of velocity 10 flies at (6, 0, 8). The offset is added after the
        // range was measured, so it tilts the shot and also changes its speed a little.
        arrow->object.set_velocity(aim.above(kind.shoot_offset) * (arrow->velocity / range));
    }
}

// Counts the time towards the next change of mode, and gives the mode.
DogshootMode dogswitch(MobEntity& mob, double dtime) {
    // A kind without a switch never changes mode; it shoots from afar and turns to melee only in
    // reach.
    if (mob.dogshoot_switch == DogshootMode::none) return DogshootMode::none;
    mob.dogshoot_count += dtime;
    if (mob.dogshoot_count > mob.kind.dogshoot_count_max) {
        mob.dogshoot_count = 0;
        mob.dogshoot_switch =
            mob.dogshoot_switch == DogshootMode::shoot ? DogshootMode::melee : DogshootMode::shoot;
    }
    return mob.dogshoot_switch;
}

void dogshoot(MobEntity& mob, const Duel& duel, double dtime) {
    // The time is counted even when the target is in reach, since the switch is asked first.
    if (dogswitch(mob, dtime) == DogshootMode::melee || duel.distance <= mob.kind.reach) {
        return melee(mob, duel, dtime);
    }
    // With a limit of 10, shooting lasts about 5 seconds and melee about 10. If the mode changes
    // in this call, the shot of this step still goes ahead.
    dogswitch(mob, dtime);  // Time spent shooting counts double.
    shoot(mob, duel);
}

// Clears what the attack types share, so that the next attack starts with a full interval or fuse,
// and with a rush that does not hop at once.
void give_up(MobEntity& mob) {
    stand_still(mob);
    mob.attack = {};
    mob.v_start = false;
    mob.timer = mob.blinktimer = 0;
}

}  // namespace

void press_attack(MobEntity& mob, double dtime) {
    const ObjectRef target = mob.attack;
    // The test for a missing target has to come first, because the others ask the target itself.
    if (!target || target.get_hp() <= 0 || mob.mobs.is_invisible(target)) return give_up(mob);
    const Position own = mob.object.get_pos(), theirs = target.get_pos();
    const Duel duel = {own, theirs, distance(own, theirs)};
    if (duel.distance > mob.kind.view_range) return give_up(mob);

    switch (mob.kind.attack_type) {
        case AttackType::explode: return explode(mob, duel, dtime);
        case AttackType::dogfight: return melee(mob, duel, dtime);
        case AttackType::shoot: return shoot(mob, duel);
        case AttackType::dogshoot: return dogshoot(mob, duel, dtime);
        // Does nothing and keeps the target, unlike giving up.
        case AttackType::none: return;
    }
}

}  // namespace tesselund::mobs
