/*
 * Picks whom a creature attacks and puts it into the attack state. The two searches differ only in
 * whom they accept: both pass a test to attack_nearest, which hands the closest match to
 * do_attack. That function leaves a running attack alone, while turn_on clears the state first to
 * force a change of target.
 */
#include "tesselund/games5/default/mods/mobs_ortavo/targets.h"

#include <algorithm>

#include "tesselund/games5/default/mods/mobs_ortavo/effects.h"
#include "tesselund/games5/default/mods/mobs_ortavo/framework.h"
#include "tesselund/games5/default/mods/mobs_ortavo/surroundings.h"

namespace tesselund::mobs {

namespace {

// Of the 101 whole numbers from 0 to 100.
constexpr int WAR_CRY_CHANCE = 90;
constexpr double HUNTING_SIGHT_STEP = 2;

// An unset list permits every name, whereas a list that is present but empty permits none.
bool specific_attack(const std::optional<Texts>& list, std::string_view name) {
    return !list || std::ranges::find(*list, name) != list->end();
}

// Monsters are never prey, animals only if the kind attacks them, and objects that are neither
// players nor creatures are passed over.
bool is_prey(const MobEntity& hunter, ObjectRef object) {
    const MobKind& kind = hunter.kind;
    if (object.is_player()) {
        return !hunter.mobs.is_invisible(object) && specific_attack(kind.specific_attack, "player");
    }
    const MobEntity* other = object.entity<MobEntity>();
    if (!other) return false;
    const bool hunted =
        other->type == MobType::npc || (other->type == MobType::animal && kind.attack_animals);
    return hunted && specific_attack(kind.specific_attack, other->name);
}

// Attacks the nearest of the objects in view that `wanted(object, distance)` accepts.
void attack_nearest(MobEntity& mob, auto&& wanted) {
    const Position pos = mob.object.get_pos();
    ObjectRef best;
    // The extra 1 lets in an object at exactly view_range, since the comparison below is strict.
    double best_distance = mob.kind.view_range + 1;
    for (const ObjectRef object : mob.mobs.objects_near(pos, mob.kind.view_range)) {
        const double apart = distance(pos, object.get_pos());
        // Distance is compared first, so the costlier test, which may trace a line of sight, runs
        // only for objects closer than the best so far.
        if (apart < best_distance && wanted(object, apart)) {
            best = object;
            best_distance = apart;
        }
    }
    // With nothing found the handle is empty, and do_attack leaves the creature as it was.
    do_attack(mob, best);
}

}  // namespace

void do_attack(MobEntity& mob, ObjectRef target) {
    if (mob.state == State::attack || !target || target == mob.object) return;
    if (!mob.kind.sounds.war_cry.empty() && mob.core.random.between(0, 100) < WAR_CRY_CHANCE) {
        play_sound(mob, mob.kind.sounds.war_cry);
    }
    mob.state = State::attack;
    mob.attack = target;
}

void turn_on(MobEntity& mob, ObjectRef target) {
    // Checked before the state is cleared, so an empty target does not break off the present
    // attack.
    if (!target || target == mob.object) return;
    mob.state = State::none;
    do_attack(mob, target);
}

bool line_of_sight_water(const MobEntity& mob, Position from, Position to, double step) {
    const World& world = mob.core.world;
    const std::optional<Cell> blocker = world.find_sight_blocker(from, to, step);
    return !blocker || mob.kind.sees_through.contains(world.get_node(*blocker));
}

bool day_docile(const MobEntity& mob) {
    return mob.kind.docile_by_day && is_daytime(mob);
}

// Monsters do not hunt where damage is disabled, nor by day if their kind is docile then.
void monster_attack(MobEntity& mob) {
    if (mob.type != MobType::monster || !mob.mobs.settings.enable_damage) return;
    if (mob.state == State::attack || day_docile(mob)) return;
    // Sight runs from one node above the creature to one node above the target, so low obstacles
    // at their feet need not hide it.
    const Position eyes = mob.object.get_pos().above();
    attack_nearest(mob, [&](ObjectRef object, double apart) {
        return apart < mob.kind.view_range && is_prey(mob, object) &&
               line_of_sight_water(mob, eyes, object.get_pos().above(), HUNTING_SIGHT_STEP);
    });
}

// Unlike monster_attack, this asks neither for a clear line of sight nor for damage to be enabled.
void npc_attack(MobEntity& mob) {
    if (mob.type != MobType::npc || !mob.kind.attacks_monsters) return;
    if (mob.state == State::attack) return;
    attack_nearest(mob, [](ObjectRef object, double) {
        const MobEntity* other = object.entity<MobEntity>();
        return other && other->type == MobType::monster;
    });
}

}  // namespace tesselund::mobs
