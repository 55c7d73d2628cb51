/*
 * Makes a creature walk after a leader, and makes a swimmer flop when it is outside its medium.
 * follow_flop picks a player if there is no leader yet and tests the choice in the same pass, so
 * one that fails is dropped at once. The leader stays in mob.following between passes, and the
 * flop is reached only when nobody is followed.
 */
#include "tesselund/games5/default/mods/mobs_ortavo/following.h"

#include <algorithm>

#include "tesselund/games5/default/mods/mobs_ortavo/effects.h"
#include "tesselund/games5/default/mods/mobs_ortavo/framework.h"
#include "tesselund/games5/default/mods/mobs_ortavo/movement.h"

namespace tesselund::mobs {

namespace {

constexpr Vector FLOP_VELOCITY = {0, -5, 0};

// Takes the first match in the list of connected players, not the nearest one. The result is an
// empty reference when nobody matches.
ObjectRef first_player_in_view(const MobEntity& mob) {
    for (const ObjectRef player : mob.core.players.get_connected_players()) {
        if (distance(player.get_pos(), mob.object.get_pos()) < mob.kind.view_range &&
            !mob.mobs.is_invisible(player)) {
            return player;
        }
    }
    return {};
}

// An owned npc under the follow order, unless it is attacking, keeps only its visible owner, with
// or without a lure. Otherwise a player must hold a lure, while a leader that is no player stays
// for as long as it is in range.
bool keeps_following(const MobEntity& mob) {
    if (distance(mob.following.get_pos(), mob.object.get_pos()) > mob.kind.view_range) return false;
    if (mob.type == MobType::npc && mob.order == Order::follow && mob.state != State::attack &&
        !mob.owner.empty()) {
        return mob.following.get_player_name() == mob.owner &&
               !mob.mobs.is_invisible(mob.following);
    }
    return !mob.following.is_player() || follow_holding(mob, mob.following);
}

void approach(MobEntity& mob, Position leader) {
    face(mob, leader);
    if (mob.order == Order::stand || distance(leader, mob.object.get_pos()) <= mob.kind.reach) {
        return set_gait(mob, 0, AnimationName::stand);
    }
    // The jump comes first because set_velocity then replaces the horizontal speed and keeps the
    // vertical one.
    jump_in_pursuit(mob);
    set_velocity(mob, mob.kind.walk_velocity);
    if (mob.kind.walk_chance != 0) set_animation(mob, AnimationName::walk);
}

// A swimmer whose standing_in is unset counts as stranded too.
bool is_stranded(const MobEntity& mob) {
    return mob.kind.swims && !(mob.standing_in && mob.kind.medium.contains(*mob.standing_in));
}

}  // namespace

bool follow_holding(const MobEntity& mob, ObjectRef player) {
    const Texts& lures = mob.kind.follow;
    if (lures.empty() || mob.mobs.is_invisible(player)) return false;
    return std::ranges::find(lures, player.get_wielded_item().name()) != lures.end();
}

bool follow_flop(MobEntity& mob) {
    if (!mob.following && mob.state != State::attack && mob.state != State::runaway) {
        mob.following = first_player_in_view(mob);
    }
    if (mob.following && keeps_following(mob)) {
        approach(mob, mob.following.get_pos());
        return true;
    }
    mob.following = {};

    if (!is_stranded(mob)) return false;
    mob.state = State::flop;
    mob.object.set_velocity(FLOP_VELOCITY);
    set_animation(mob, AnimationName::stand);
    return true;
}

}  // namespace tesselund::mobs
