/*
 * Advances a creature by one step: ageing, then falling, then any pause, and last the timer that
 * decides whether a full pass is due. A pass grazes, takes harm from the surroundings, picks a
 * target, breeds, follows and finally runs the state machine. Several of these can remove the
 * creature, so the object handle is tested again before work goes on.
 */
#include "tesselund/games5/default/mods/mobs_ortavo/step.h"

#include "tesselund/games5/default/mods/mobs_ortavo/breeding.h"
#include "tesselund/games5/default/mods/mobs_ortavo/effects.h"
#include "tesselund/games5/default/mods/mobs_ortavo/following.h"
#include "tesselund/games5/default/mods/mobs_ortavo/framework.h"
#include "tesselund/games5/default/mods/mobs_ortavo/states.h"
#include "tesselund/games5/default/mods/mobs_ortavo/surroundings.h"
#include "tesselund/games5/default/mods/mobs_ortavo/targets.h"

namespace tesselund::mobs {

namespace {

// The extra life of a creature whose time is up while a player is near.
constexpr double REPRIEVE = 20;
constexpr double MAX_ATTACK_TIMER = 100;
constexpr int RANDOM_SOUND_RARITY = 100;

// A lifetimer at or above endless_lifetimer never counts down, so such a creature does not expire.
bool is_ageing(const MobEntity& mob) {
    const Mobs& mobs = mob.mobs;
    if (mobs.settings.remove_far_mobs && mobs.rules.remove_far_mobs_stops_lifetimer) return false;
    return mob.type != MobType::npc && !mob.tamed && mob.state != State::attack &&
           mob.lifetimer < mobs.rules.endless_lifetimer;
}

void expire(MobEntity& mob, Position pos) {
    if (player_near(mob.core, pos, mob.mobs.rules.despawn_guard_radius)) {
        mob.lifetimer = REPRIEVE;
        return;
    }
    mob.core.log.action(mob.mobs.translate("lifetimer expired, removed @1", mob.name));
    effect(mob.core, pos, 15, SMOKE);
    mob.object.remove();
}

// Outside an attack this runs on every pass. In an attack passes come at every step, so the timer
// gathers their dtime and lets harm through only once it exceeds 1 second.
void check_environment(MobEntity& mob, double dtime) {
    mob.env_damage_timer += dtime;
    if (mob.state == State::attack && mob.env_damage_timer <= 1) return;
    mob.env_damage_timer = 0;
    do_env_damage(mob);
    if (!mob.mobs.rules.do_custom_at_every_step && mob.kind.do_custom && mob.object) {
        mob.kind.do_custom(mob, 0);
    }
}

void make_pass(MobEntity& mob, double dtime) {
    replace(mob);
    if (!mob.object) return;
    if (!mob.kind.sounds.random.empty() && mob.core.random.one_in(RANDOM_SOUND_RARITY)) {
        play_sound(mob, mob.kind.sounds.random);
    }
    check_environment(mob, dtime);
    if (!mob.object) return;

    // Targets are sought before do_states, so an attack begun here can already be pressed in the
    // same pass.
    monster_attack(mob);
    npc_attack(mob);
    breed(mob);
    if (follow_flop(mob) && mob.mobs.rules.following_ends_step) return;
    do_states(mob, dtime);
}

}  // namespace

void mob_step(MobEntity& mob, double dtime) {
    const Position pos = mob.object.get_pos();
    if (is_ageing(mob)) {
        mob.lifetimer -= dtime;
        if (mob.lifetimer <= 0) return expire(mob, pos);
    }

    // Comes before the pause, so a paused creature still falls and can die from its landing.
    falling(mob, pos);
    if (mob.dying) return;

    if (mob.pause_timer > 0) {
        mob.pause_timer -= dtime;
        // A remainder below 1 is dropped: a pause of 3 ends after slightly more than 2 seconds.
        if (mob.pause_timer < 1) mob.pause_timer = 0;
        return;
    }
    if (mob.mobs.rules.do_custom_at_every_step && mob.kind.do_custom) {
        if (!mob.kind.do_custom(mob, dtime) || !mob.object) return;
    }

    // With steps of 0.4 the timer reaches 1.2 at the third one, which makes a pass and discards
    // the 0.2. In an attack it is not reset here, only brought back to 1 after passing the
    // maximum.
    mob.timer += dtime;
    if (mob.state != State::attack) {
        if (mob.timer < 1) return;
        mob.timer = 0;
    }
    if (mob.timer > MAX_ATTACK_TIMER) mob.timer = 1;
    make_pass(mob, dtime);
}

}  // namespace tesselund::mobs
