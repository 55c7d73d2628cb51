// A kind of creature as plain data, for an operator to look at.
#pragma once

#include "tesselund/games5/default/mods/mobs_ortavo/creature.h"
#include "tesselund/games5/default/mods/mobs_ortavo/editions.h"

namespace tesselund::mobs {

// The fields that every creature of the kind starts with. Those not given are left out.
Value describe_kind(const MobKind& kind, const FrameworkRules& rules);

}  // namespace tesselund::mobs
