/*
 * Chooses what a creature does in one pass from its state: stand, walk, flee or press an attack.
 * Each handler may change the state or the gait, and a new state is acted on at the next pass.
 * Standing and walking are driven by chance, fleeing by a count of passes, and only attacking uses
 * the elapsed time.
 */
#include "tesselund/games5/default/mods/mobs_ortavo/states.h"

#include "tesselund/games5/default/mods/mobs_ortavo/attacks.h"
#include "tesselund/games5/default/mods/mobs_ortavo/framework.h"
#include "tesselund/games5/default/mods/mobs_ortavo/movement.h"
#include "tesselund/games5/default/mods/mobs_ortavo/surroundings.h"

namespace tesselund::mobs {

namespace {

constexpr int LOOK_AROUND_RARITY = 4;
constexpr double NPC_ATTENTION_RANGE = 3;
// Percentages of a walker's passes.
constexpr int TURN_CHANCE = 30, STOP_CHANCE = 30;

void look_around(MobEntity& mob) {
    if (mob.type == MobType::npc) {
        const ObjectRef player = player_near(mob.core, mob.object.get_pos(), NPC_ATTENTION_RANGE);
        if (player) return face(mob, player.get_pos());
    }
    turn_at_random(mob);
}

// An npc ordered to stand still looks around, but leaves before the roll that could set it
// walking.
void stand(MobEntity& mob) {
    if (mob.core.random.one_in(LOOK_AROUND_RARITY)) look_around(mob);
    stand_still(mob);

    if (mob.type == MobType::npc && mob.order == Order::stand) return;
    if (mob.kind.walk_chance != 0 && roll_percent(mob.core, mob.kind.walk_chance) &&
        !is_at_cliff(mob)) {
        mob.state = State::walk;
        set_gait(mob, mob.kind.walk_velocity, AnimationName::walk);
    }
}

// A radius of 1 covers the creature's own cell and those touching it. A kind that shuns nothing
// skips the search.
std::optional<Cell> danger_nearby(const MobEntity& mob) {
    if (!mob.kind.shuns) return std::nullopt;
    return mob.core.world.find_node_near(nearest_cell(mob.object.get_pos()), 1, *mob.kind.shuns);
}

// Danger takes precedence over the random turn, and a cliff ends the pass before any jump or
// further step.
void walk(MobEntity& mob) {
    if (const auto danger = danger_nearby(mob)) {
        turn_away(mob, *danger);
    } else if (roll_percent(mob.core, TURN_CHANCE)) {
        turn_at_random(mob);
    }
    if (is_at_cliff(mob)) return stand_still(mob);

    if (mob.kind.jump && is_halted(mob)) do_jump(mob);
    if (roll_percent(mob.core, STOP_CHANCE)) return stand_still(mob);
    set_gait(mob, mob.kind.walk_velocity, AnimationName::walk);
}

void run_away(MobEntity& mob) {
    // The count rises before the test, so with runaway_passes at 5 the creature runs for five
    // passes and stops on the sixth. A cliff stops it early and also resets the count.
    if (++mob.runaway_timer > mob.mobs.rules.runaway_passes || is_at_cliff(mob)) {
        mob.runaway_timer = 0;
        stand_still(mob);
    } else {
        set_gait(mob, mob.kind.run_velocity, AnimationName::walk);
    }
    if (mob.kind.jump && is_halted(mob)) do_jump(mob);
}

}  // namespace

void do_states(MobEntity& mob, double dtime) {
    switch (mob.state) {
        case State::stand: return stand(mob);
        case State::walk: return walk(mob);
        case State::runaway: return run_away(mob);
        case State::attack: return press_attack(mob, dtime);
        case State::flop:
        case State::none: return;
    }
}

}  // namespace tesselund::mobs
