// What the module's files offer each other. Not for other modules.
#pragma once

#include "tesselund/games5/default/mods/beds/beds.h"

namespace tesselund::beds {

inline constexpr const char* BED_FOOT = "beds:bed_bottom";
// How far the mattress lies above the centre of its cell.
inline constexpr double MATTRESS_HEIGHT = 0.0625;

// The player lies down in the bed with its foot at that cell, or gets up from it.
void use_bed(Beds& beds, Cell foot, ObjectRef player);

void load_bed(Beds& beds);
void load_sleep(Beds& beds);
void load_spawns(Beds& beds);

}  // namespace tesselund::beds
