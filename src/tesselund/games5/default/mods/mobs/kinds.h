// The older creature set, each kind with its produce. A kind is its twin in the newer packs under
// the name "mobs:...", so these functions hold nothing but the differences.
#pragma once

#include "tesselund/games5/default/mods/mobs_ortavo/pack.h"

namespace tesselund::mobs::older {

void load_chicken(const Pack& pack);
void load_cow(const Pack& pack);
void load_rat(const Pack& pack);
void load_sheep(const Pack& pack);
void load_warthog(const Pack& pack);
void load_bee(const Pack& pack);
void load_bunny(const Pack& pack);
void load_kitten(const Pack& pack);

void load_dirtmonster(const Pack& pack);
void load_dungeonmaster(const Pack& pack);
void load_oerkki(const Pack& pack);
void load_sandmonster(const Pack& pack);
void load_stonemonster(const Pack& pack);
void load_treemonster(const Pack& pack);
void load_lava_flan(const Pack& pack);
void load_mese_monster(const Pack& pack);
void load_spider(const Pack& pack);

// The kind with another limit on the objects around a place where it spawns.
inline KindRecord with_object_limit(int limit, KindRecord kind) {
    if (kind.spawning) kind.spawning->active_object_count = limit;
    return kind;
}

}  // namespace tesselund::mobs::older
