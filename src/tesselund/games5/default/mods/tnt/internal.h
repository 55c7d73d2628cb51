// What the module's files offer each other. Not for other modules.
#pragma once

#include "tesselund/platform/core.h"

namespace tesselund::tnt {

inline constexpr char TNT[] = "tnt:tnt";
inline constexpr char TNT_BURNING[] = "tnt:tnt_burning";
inline constexpr char GUNPOWDER[] = "tnt:gunpowder";
inline constexpr char GUNPOWDER_BURNING[] = "tnt:gunpowder_burning";
inline constexpr char BLAST_MARKER[] = "tnt:boom";

// Looks at the item's name alone, so the size of the stack does not matter.
inline bool wields_torch(ObjectRef puncher) {
    return puncher.get_wielded_item().name() == "default:torch";
}

inline void play_ignition(Core& core, Cell cell) {
    // Also used by `Walk` when a blast lights an explosive without building its burning form.
    core.effects.sound_play({.name = "tnt_ignite", .pos = cell});
}

// `load` calls these three after it has filled the `Tnt` table.
void load_blast_marker(Core& core);
void load_gunpowder(Core& core);
void load_explosives(Core& core);

}  // namespace tesselund::tnt
