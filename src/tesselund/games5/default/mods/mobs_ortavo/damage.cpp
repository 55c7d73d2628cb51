/*
 * Turns punches and blasts into lost health, and lost health into reactions or death. mob_punch
 * subtracts the damage, wears the weapon and asks check_for_death; only a survivor bleeds, is
 * pushed, flees or fights back. Blasts join the same path, since entity_physics and do_tnt hand a
 * creature its damage through punch_fleshy, with the creature as its own puncher. Once
 * check_for_death answers true, the caller must leave the creature alone.
 */
#include "tesselund/games5/default/mods/mobs_ortavo/damage.h"

#include <algorithm>
#include <cmath>

#include "tesselund/builtin/game/dropping.h"
#include "tesselund/games5/default/mods/mobs_ortavo/effects.h"
#include "tesselund/games5/default/mods/mobs_ortavo/framework.h"
#include "tesselund/games5/default/mods/mobs_ortavo/movement.h"
#include "tesselund/games5/default/mods/mobs_ortavo/nametag.h"
#include "tesselund/games5/default/mods/mobs_ortavo/targets.h"

namespace tesselund::mobs {

namespace {

// What a punch counts as that comes no time at all after the last.
constexpr double SHORTEST_SWING = 0.2;
// The quicker a weapon is than this, the further it knocks back.
constexpr double SLOWEST_SWING = 1.4;
constexpr double KNOCK_BACK_SPEED = 5, KNOCK_BACK_LIFT = 2;
constexpr double TINT_DELAY = 0.1, TINT_TIME = 0.3;

// An immunity entry decides alone, whatever the swing or the armor. Otherwise each damage group is
// scaled by both: 8 fleshy, swung after 0.2 of a 0.8 second interval against armor 50, gives 8 *
// 0.25 * 0.5 = 1.
double damage_of(const MobEntity& mob, const ItemStack& weapon, const ToolCapabilities& tool,
                 double swing) {
    for (const Immunity& immunity : mob.kind.immune_to) {
        if (immunity.item == weapon.name()) return immunity.damage;
    }
    const double strength = std::clamp(swing / tool.full_punch_interval, 0.0, 1.0);
    const ArmorGroups& armor = mob.object.get_armor_groups();
    double damage = 0;
    for (const auto& [group, amount] : tool.damage_groups) {
        damage += amount * strength * armor.get(group) / 100;
    }
    return damage;
}

// Works on a copy of the stack, so the worn weapon has to be put back into the hand. Wear is 120
// points per second of the full interval, however early the blow came.
void wear_weapon(const Core& core, ObjectRef hitter, ItemStack weapon, double punch_interval) {
    if (weapon.is_empty() || !core.items.definition(weapon).tool_capabilities) return;
    weapon.add_wear(floor_to_int(punch_interval / 75 * 9000));
    hitter.set_wielded_item(std::move(weapon));
}

// A weapon may bring a list `sounds` of its own.
void play_weapon_sound(Core& core, ObjectRef hitter, const ItemStack& weapon) {
    // An absent list means the default punch sound, whereas an empty list silences the weapon.
    const std::optional<Texts> sounds = core.items.definition(weapon).extra["sounds"].texts();
    if (!sounds) {
        core.effects.sound_play(
            {.name = "default_punch", .object = hitter, .max_hear_distance = 5});
    } else if (!sounds->empty()) {
        core.effects.sound_play(
            {.name = core.random.pick(*sounds), .object = hitter, .max_hear_distance = 8});
    }
}

void tint(const MobEntity& mob) {
    // The timers capture the object handle, not the creature, which may be gone when they fire.
    mob.core.time.after(TINT_DELAY, [&time = mob.core.time, object = mob.object] {
        object.set_texture_mod("^[colorize:#c9900070");
        time.after(TINT_TIME, [object] { object.set_texture_mod(""); });
    });
}

void bleed(const MobEntity& mob) {
    if (mob.kind.blood_amount <= 0 || mob.mobs.settings.disable_blood) return;
    const double height = mob.collisionbox.y2 - mob.collisionbox.y1;
    effect(mob.core, mob.object.get_pos().above(height / 2), mob.kind.blood_amount,
           mob.kind.blood_texture);
}

void knock_back(MobEntity& mob, Vector direction, double punch_interval) {
    // An interval of 0.9 leaves a force of 0.5, hence 2.5 times the direction and a `pause_timer`
    // of 0.5. From 1.4 upwards the force is 0, and a grounded creature gets just the lift.
    const double force = SLOWEST_SWING - std::min(punch_interval, SLOWEST_SWING);
    const bool airborne = mob.kind.fly || mob.object.get_velocity().y > 0;
    Vector velocity = direction * (KNOCK_BACK_SPEED * force);
    velocity.y = airborne ? 0 : KNOCK_BACK_LIFT;
    mob.object.set_velocity(velocity);
    mob.pause_timer = force;
}

void flee(MobEntity& mob, ObjectRef hitter) {
    if (hitter) turn_away(mob, hitter.get_pos());
    mob.state = State::runaway;
    mob.runaway_timer = 0;
    mob.following = {};
}

// A blast comes as a punch by the creature itself, for which there is nobody to blame.
bool resents(const MobEntity& mob, ObjectRef hitter) {
    return !mob.kind.passive && mob.state != State::flop && !mob.child && hitter &&
           hitter != mob.object && hitter.get_player_name() != mob.owner &&
           !mob.mobs.is_invisible(hitter);
}

void call_for_help(MobEntity& mob, ObjectRef hitter) {
    const double radius = mob.mobs.rules.help_radius.value_or(mob.kind.view_range);
    // The search is centred on the hitter, not on the victim, and an ally may be of any kind that
    // has `group_attack`.
    for (const ObjectRef object : mob.mobs.objects_near(hitter.get_pos(), radius)) {
        MobEntity* ally = object.entity<MobEntity>();
        if (ally && ally->kind.group_attack) do_attack(*ally, hitter);
    }
}

void scatter_drops(const MobEntity& mob, Position pos) {
    Core& core = mob.core;
    const FrameworkRules& rules = mob.mobs.rules;
    const auto sideways = [&] {
        return core.random.between(-rules.drop_spread, rules.drop_spread) /
               rules.drop_spread_divisor;
    };
    for (const MobDrop& drop : mob.kind.drops) {
        // Each entry rolls for itself, so one death may yield several kinds of drop or none.
        if (!core.random.one_in(drop.chance)) continue;
        const ItemStack stack =
            core.items.stack(drop.name, core.random.between(drop.min, drop.max));
        builtin::toss_item(core, pos, stack, rules.drop_lift, sideways);
    }
}

void die(MobEntity& mob) {
    const Position pos = mob.object.get_pos();
    mob.dying = true;
    scatter_drops(mob, pos);
    play_sound(mob, mob.kind.sounds.death);
    try {
        if (mob.kind.on_die) mob.kind.on_die(mob, pos);
    } catch (...) {
        mob.object.remove();  // Its drops have fallen, so it must not live on.
        throw;
    }
    mob.object.remove();
    if (!mob.kind.on_die && mob.mobs.rules.smokes_at_death) effect(mob.core, pos, 20, SMOKE);
}

}  // namespace

void punch_fleshy(ObjectRef target, ObjectRef puncher, double damage) {
    // A time of 1 against an interval of 1 gives full strength, yet fails the strict comparison in
    // mob_punch that knock-back requires.
    target.punch(puncher, 1, {.full_punch_interval = 1, .damage_groups = {{"fleshy", damage}}});
}

void mob_punch(MobEntity& mob, const Punch& punch) {
    const Mobs& mobs = mob.mobs;
    if (!punch.tool_capabilities) {
        if (mobs.rules.reports_punch_without_tool) {
            mob.core.print(mobs.translate("[MOBS] mod profiling enabled, damage not enabled"));
        }
        return;
    }
    const ObjectRef hitter = punch.puncher;
    const ItemStack weapon = hitter.get_wielded_item();
    const double interval = punch.tool_capabilities->full_punch_interval;
    // A time of 0 would give a strength of 0, so it counts as 0.2 seconds: a fifth of full
    // strength at an interval of 1.
    const double swing =
        punch.time_from_last_punch == 0 ? SHORTEST_SWING : punch.time_from_last_punch;

    // Rounding down makes 3.7 cost 3, and a positive damage below 1 cost nothing.
    mob.health -= std::floor(damage_of(mob, weapon, *punch.tool_capabilities, swing));
    // Wear and sound come before the death check, so that a killing blow has them too.
    wear_weapon(mob.core, hitter, weapon, interval);
    play_weapon_sound(mob.core, hitter, weapon);
    if (check_for_death(mob)) return;

    if (mobs.rules.tints_when_hit) tint(mob);
    bleed(mob);
    if (mob.kind.knock_back > 0 && swing > interval) knock_back(mob, punch.direction, interval);
    if (mob.kind.runaway) flee(mob, hitter);
    if (resents(mob, hitter)) {
        turn_on(mob, hitter);
        call_for_help(mob, hitter);
    }
}

bool check_for_death(MobEntity& mob) {
    // Comes before the health comparison, because a punch dealt from within `on_die` changes
    // `health` and would otherwise start a second death.
    if (mob.dying) return true;
    if (mob.health == mob.old_health) return false;
    mob.old_health = mob.health;
    if (mob.health <= 0) {
        die(mob);
        return true;
    }
    play_sound(mob, mob.kind.sounds.damage);
    mob.health = std::min(mob.health, mob.kind.hp_max);
    if (mob.mobs.rules.shows_health_in_nametag) show_health(mob);
    update_tag(mob);
    return false;
}

void entity_physics(Mobs& mobs, Position pos, double radius) {
    const double reach = 2 * radius;
    for (const ObjectRef object : mobs.core.objects.get_objects_inside_radius(pos, reach)) {
        // Distances below 1 count as 1, which avoids dividing by 0 and caps the damage: a radius
        // of 3 gives a reach of 6, so 24 damage up close and 6 at four nodes.
        const int damage = floor_to_int(4 / std::max(1.0, distance(pos, object.get_pos())) * reach);
        if (object.is_player()) {
            object.set_hp(object.get_hp() - damage);
        } else if (mobs.rules.exploder_punches_everything || object.entity<MobEntity>()) {
            punch_fleshy(object, object, damage);
        }
    }
}

BlastAnswer do_tnt(MobEntity& mob, double damage) {
    punch_fleshy(mob.object, mob.object, damage);
    // The punch has already dealt the damage, so the answer declines a second helping.
    return {.do_damage = false, .do_knockback = true};
}

}  // namespace tesselund::mobs
