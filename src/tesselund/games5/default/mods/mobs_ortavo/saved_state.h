// A creature's fields as plain data: for its saved text, and for an operator to look at.
#pragma once

#include "tesselund/games5/default/mods/mobs_ortavo/creature.h"

namespace tesselund::mobs {

// Adds the fields to the record: all of them, or only those that differ from the baseline.
void write_fields(Value& record, const MobFields& fields, const MobFields* baseline = nullptr);
// Takes the framework's fields out of the record. One of the wrong type keeps its present value.
void take_fields(Value& record, MobFields& fields);

}  // namespace tesselund::mobs
