/*
 * Converts a creature's fields to a record and back. Both directions walk the one list in
 * `for_each_field`, which pairs a saved name with a member; `write_fields` passes the members to
 * `to_value`, and `take_fields` passes the saved values to `read`. A field that is not in the list
 * is not saved, and one of a new type needs a fitting overload on both sides.
 */
#include "tesselund/games5/default/mods/mobs_ortavo/saved_state.h"

#include "tesselund/games5/default/mods/mobs_ortavo/words.h"

namespace tesselund::mobs {

namespace {

// Sorted by name, as a record keeps its fields, so that writing one only ever appends.
void for_each_field(auto&& visit) {
    // The names are the keys in saved creatures. After a renaming, the value under the old key is
    // no longer read and stays in the record.
    visit("base_colbox", &MobFields::base_colbox);
    visit("base_mesh", &MobFields::base_mesh);
    visit("base_size", &MobFields::base_size);
    visit("base_texture", &MobFields::base_texture);
    visit("blinkstatus", &MobFields::blinkstatus);
    visit("blinktimer", &MobFields::blinktimer);
    visit("child", &MobFields::child);
    visit("dogshoot_count", &MobFields::dogshoot_count);
    visit("dogshoot_switch", &MobFields::dogshoot_switch);
    visit("env_damage_timer", &MobFields::env_damage_timer);
    visit("food", &MobFields::food);
    visit("gotten", &MobFields::gotten);
    visit("health", &MobFields::health);
    visit("horny", &MobFields::horny);
    visit("hornytimer", &MobFields::hornytimer);
    visit("htimer", &MobFields::htimer);
    visit("lifetimer", &MobFields::lifetimer);
    visit("nametag", &MobFields::nametag);
    visit("nametag2", &MobFields::nametag2);
    visit("order", &MobFields::order);
    visit("own_texture", &MobFields::own_texture);
    visit("owner", &MobFields::owner);
    visit("pause_timer", &MobFields::pause_timer);
    visit("remove_ok", &MobFields::remove_ok);
    visit("rotate", &MobFields::rotate);
    visit("runaway_timer", &MobFields::runaway_timer);
    visit("state", &MobFields::state);
    visit("tamed", &MobFields::tamed);
    visit("time_of_day", &MobFields::time_of_day);
    visit("timer", &MobFields::timer);
    visit("type", &MobFields::type);
    visit("v_start", &MobFields::v_start);
}

template <class Field>
Value to_value(const Field& field) {
    if constexpr (std::same_as<Field, Order>) {
        return word_of(field);  // Having no order is "", which overrides the kind's.
    } else if constexpr (Worded<Field>) {
        // `none` becomes an empty value, the same that `take_fields` uses to clear a field.
        return field == Field::none ? Value() : Value(word_of(field));
    } else {
        return field;
    }
}
// This overload and the next are no templates, so they are preferred to the general one for their
// types.
Value to_value(XY size) {
    return Value::record({{"x", size.x}, {"y", size.y}});
}
Value to_value(DogshootMode mode) {
    // The mode is saved as its number, so the numbers of `DogshootMode` must stay as they are for
    // old saves to be read rightly.
    return mode == DogshootMode::none ? Value() : Value(int(mode));
}

template <class Field, class Read>
void assign_if_read(Field& field, std::optional<Read> read) {
    // A value that is missing or of another type leaves the field alone, so the creature keeps
    // what its kind gave it.
    if (read) field = std::move(*read);
}

void read(const Value& value, bool& field) {
    assign_if_read(field, value.flag());
}
// The rounding also bounds it, so that counting on from a damaged number cannot overflow.
void read(const Value& value, int& field) {
    // A fraction is rounded down: a saved 2.9 is read as 2.
    if (const auto number = value.number()) field = floor_to_int(*number);
}
void read(const Value& value, double& field) {
    assign_if_read(field, value.number());
}
void read(const Value& value, std::string& field) {
    assign_if_read(field, value.text());
}
void read(const Value& value, std::optional<std::string>& field) {
    assign_if_read(field, value.text());
}
void read(const Value& value, Texts& field) {
    assign_if_read(field, value.texts());
}
void read(const Value& value, Box& field) {
    assign_if_read(field, value.box());
}
void read(const Value& value, XY& field) {
    const auto x = value["x"].number(), y = value["y"].number();
    // A size with one usable side is ignored, so the old and the new size are not mixed.
    if (x && y) field = {*x, *y};
}
void read(const Value& value, DogshootMode& field) {
    // Compares with the known modes instead of casting, so a number that is no mode cannot get
    // into the field.
    for (const DogshootMode mode : {DogshootMode::shoot, DogshootMode::melee}) {
        if (value.whole() == int(mode)) field = mode;
    }
}
template <Worded Enum>
void read(const Value& value, Enum& field) {
    // There are two hurdles, as the value has to be text and the text has to be a word of this
    // enum. If either fails, the field keeps its value.
    if (const auto word = value.text()) assign_if_read(field, from_word<Enum>(*word));
}

}  // namespace

void write_fields(Value& record, const MobFields& fields, const MobFields* baseline) {
    for_each_field([&](std::string_view name, auto member) {
        // With a baseline, a health equal to the baseline's is left out of the record.
        // `take_fields` then leaves that field alone, so it has to start from the same baseline
        // for the creature to come back unchanged.
        if (baseline && fields.*member == baseline->*member) return;
        record.set(name, to_value(fields.*member));
    });
}

void take_fields(Value& record, MobFields& fields) {
    for_each_field([&](std::string_view name, auto member) {
        read(record[name], fields.*member);
        // Cleared even if the value could not be read, so that what is left in the record
        // afterwards is what the framework does not know.
        record.set(name, Value());
    });
}

}  // namespace tesselund::mobs
