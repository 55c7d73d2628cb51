// The game's definitions as plain data: every data field under its own name, and absent ones left
// out.
#pragma once

#include "tesselund/platform/core.h"

namespace tesselund::console {

Value record_of(const ItemDefinition&);
Value record_of(const ObjectProperties&);
Value record_of(const EntityDefinition&);
Value record_of(const CraftRecipe&);
Value record_of(const AbmDefinition&);
Value record_of(const LbmDefinition&);
Value record_of(const OreDefinition&);
Value record_of(const BiomeDefinition&);
Value record_of(const DecorationDefinition&);
Value record_of(const Module&);

template <class Number>
Value record_of(const Ratings<Number>& ratings) {
    Value record = Value::record();
    for (const auto& [name, rating] : ratings) record.set(name, rating);
    return record;
}

// An empty text or list stands for a field that is absent.
template <class Sequence>
Value unless_empty(const Sequence& sequence) {
    return sequence.empty() ? Value() : Value(sequence);
}

// `names` has the enumerators' texts in their declared order.
template <class Enum, std::size_t count>
std::string_view name_of(Enum value, const std::string_view (&names)[count]) {
    return names[std::size_t(value)];
}

// Puts the fields of `more` into the record, in place of any of their names.
inline Value merged(Value record, const Value& more) {
    for (const Value::Field& field : more.fields()) record.set(field.name, field.value);
    return record;
}

}  // namespace tesselund::console
