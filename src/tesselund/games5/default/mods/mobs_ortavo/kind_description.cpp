/*
 * Turns a kind of creature into a record of named values. describe_kind fills the record from the
 * kind's own fields, using the describe overloads for nested parts and if_set for fields that may
 * be missing. It then adds the fields of kind.initial and finally blanks the names that do not
 * belong in the result. An empty Value stands for a field that is not given, so the blanking has
 * to come last.
 */
#include "tesselund/games5/default/mods/mobs_ortavo/kind_description.h"

#include "tesselund/games5/default/mods/mobs_ortavo/saved_state.h"
#include "tesselund/games5/default/mods/mobs_ortavo/words.h"

namespace tesselund::mobs {

namespace {

// Gives true or nothing, never false. Pass text as a string or a string_view: a bare character
// pointer would choose this overload, because its conversion to bool ranks above the one to
// string_view.
Value if_set(bool flag) {
    return flag ? Value(true) : Value();
}
Value if_set(std::string_view text) {
    return text.empty() ? Value() : Value(text);
}
template <class Item>
Value if_set(const std::vector<Item>& list) {
    return list.empty() ? Value() : Value(list);
}

// The distance is written even when no sound is set.
Value describe(const MobSounds& sounds) {
    return Value::record({{"random", if_set(sounds.random)},
                          {"war_cry", if_set(sounds.war_cry)},
                          {"attack", if_set(sounds.attack)},
                          {"shoot_attack", if_set(sounds.shoot_attack)},
                          {"damage", if_set(sounds.damage)},
                          {"death", if_set(sounds.death)},
                          {"jump", if_set(sounds.jump)},
                          {"explode", if_set(sounds.explode)},
                          {"distance", sounds.distance}});
}

// speed_normal is set apart from the rest because it has no start or end frame of its own.
Value describe(const MobAnimation& animation) {
    Value record = Value::record({{"speed_normal", animation.speed_normal}});
    // Builds three keys from one name: "walk" gives "walk_start", "walk_end" and "speed_walk".
    const auto add = [&](std::string_view name, Value start, Value end, Value speed) {
        record.set(concat(name, "_start"), std::move(start));
        record.set(concat(name, "_end"), std::move(end));
        record.set(concat("speed_", name), std::move(speed));
    };
    add("stand", animation.stand_start, animation.stand_end, animation.speed_stand);
    add("walk", animation.walk_start, animation.walk_end, animation.speed_walk);
    add("run", animation.run_start, animation.run_end, animation.speed_run);
    add("punch", animation.punch_start, animation.punch_end, animation.speed_punch);
    add("punch2", animation.punch2_start, animation.punch2_end, animation.speed_punch2);
    add("shoot", animation.shoot_start, animation.shoot_end, animation.speed_shoot);
    return record;
}

// Without drops this gives an empty list, not an empty Value, so the field "drops" still gets a
// value. The same holds for the immunities below.
Value describe(const std::vector<MobDrop>& drops) {
    Value list = Value::list();
    for (const MobDrop& drop : drops) {
        list.push(Value::record(
            {{"name", drop.name}, {"chance", drop.chance}, {"min", drop.min}, {"max", drop.max}}));
    }
    return list;
}

// Each entry becomes a list of two, the item first and its damage second; the order is all that
// tells them apart.
Value describe(const std::vector<Immunity>& immunities) {
    Value list = Value::list();
    for (const Immunity& entry : immunities) list.push(Value::list({entry.item, entry.damage}));
    return list;
}

// The result has mixed types: the number 2 for dig_and_build, true for search, and an empty Value
// for anything else.
Value describe(Pathfinding pathfinding) {
    if (pathfinding == Pathfinding::dig_and_build) return 2;
    return if_set(pathfinding == Pathfinding::search);
}

}  // namespace

// Flags that pass through if_set, such as fly and runaway, appear only when true, while others,
// such as jump and passive, are written as false too. fall_damage and floats become whole numbers,
// so a flag there reads 0 or 1. A follow list with one item is written as that item alone, one
// with two items as a list, and an empty one not at all.
Value describe_kind(const MobKind& kind, const FrameworkRules& rules) {
    Value record = Value::record({
        {"attack_type", if_set(word_of(kind.attack_type))},
        {"fly", if_set(kind.fly)},
        {"fly_in", kind.fly_in},
        {"hp_min", kind.hp_min},
        {"hp_max", kind.hp_max},
        {"damage", kind.damage},
        {"armor", kind.armor},
        {"child_texture", if_set(kind.child_texture)},
        {"drawtype", if_set(kind.drawtype)},
        {"view_range", kind.view_range},
        {"reach", kind.reach},
        {"walk_velocity", kind.walk_velocity},
        {"run_velocity", kind.run_velocity},
        {"walk_chance", kind.walk_chance},
        {"jump", kind.jump},
        {"jump_height", kind.jump_height},
        {"jump_chance", kind.jump_chance},
        {"fear_height", kind.fear_height},
        {"fall_damage", int(kind.fall_damage)},
        {"fall_speed", kind.fall_speed},
        {"floats", int(kind.floats)},
        {"light_damage", kind.light_damage},
        {"water_damage", kind.water_damage},
        {"lava_damage", kind.lava_damage},
        {"drops", describe(kind.drops)},
        {"sounds", describe(kind.sounds)},
        {"animation", kind.animation ? describe(*kind.animation) : Value()},
        {"follow", kind.follow.size() == 1 ? Value(kind.follow.front()) : if_set(kind.follow)},
        {"passive", kind.passive},
        {"runaway", if_set(kind.runaway)},
        {"group_attack", kind.group_attack},
        {"attacks_monsters", kind.attacks_monsters},
        {"attack_animals", kind.attack_animals},
        {"specific_attack", kind.specific_attack},
        {"docile_by_day", kind.docile_by_day},
        {"knock_back", kind.knock_back},
        {"blood_amount", kind.blood_amount},
        {"blood_texture", kind.blood_texture},
        {"immune_to", describe(kind.immune_to)},
        {"arrow", if_set(kind.arrow)},
        {"shoot_interval", kind.shoot_interval},
        {"shoot_offset", kind.shoot_offset},
        {"dogshoot_count_max", kind.dogshoot_count_max},
        {"double_melee_attack", if_set(kind.double_melee_attack)},
        {"explosion_radius", kind.explosion_radius},
        {"pathfinding", describe(kind.pathfinding)},
        {"replace_rate", kind.replace_rate},
        {"replace_what", if_set(kind.replace_what)},
        {"replace_with", if_set(kind.replace_with)},
        {"replace_offset", kind.replace_offset},
    });
    // This must run before the removals below, or it could put a removed name back.
    // dogshoot_count, for one, is not set above and could only come from here.
    write_fields(record, kind.initial);
    // Only a creature has a look of its own.
    for (const auto name :
         {"base_texture", "own_texture", "base_mesh", "base_size", "base_colbox"}) {
        record.set(name, Value());
    }
    // Rules that do not read these options should not show them, so whatever was written for them
    // is blanked.
    if (!rules.reads_attack_options) {
        for (const auto name : {"attack_animals", "dogshoot_count", "dogshoot_count_max"}) {
            record.set(name, Value());
        }
    }
    return record;
}

}  // namespace tesselund::mobs
