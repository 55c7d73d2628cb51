// Spawn points, which outlast a restart in the key-value store.
#include "tesselund/builtin/key_value_storage.h"
#include "tesselund/games5/default/mods/beds/internal.h"

namespace tesselund::beds {
namespace {

// For the name "Ann" the key is "p_Ann_beds". Reading and writing both build it here, so they
// cannot drift apart.
std::string record_key(std::string_view name) {
    return concat("p_", name, "_beds");
}

}  // namespace

void Beds::read_spawns(ObjectRef joined) {
    const std::string& name = joined.get_player_name();
    const Value record = builtin::kv_get(core, record_key(name));
    // No record leaves the point in memory as it is, whereas a record without a valid position
    // clears it.
    if (record.is_nothing()) return;
    if (const std::optional<Position> pos = record["spawn"].position()) {
        spawn[name] = *pos;
    } else {
        spawn.erase(name);
    }
}

void Beds::set_spawns() {
    // A copy, because a refusal may kill a sleeper and so wake them.
    for (const auto sleepers = player; const auto& [name, sleep] : sleepers) {
        const ObjectRef sleeper = core.players.get_player_by_name(name);
        if (!sleeper) continue;
        const Position pos = sleeper.get_pos();
        // A sleeper in a protected place keeps the earlier spawn point, if there was one.
        if (core.is_protected(pos, name)) continue;
        spawn[name] = pos;
        // Stored in the same step as the entry in memory, so a restart loses nothing.
        builtin::kv_put(core, record_key(name), Value::record({{"spawn", pos}}));
    }
    save_spawns();
}

void load_spawns(Beds& beds) {
    beds.core.hooks.on_joinplayer.add([&beds](ObjectRef player) { beds.read_spawns(player); });
    // A player without a spawn point is not moved here.
    beds.core.hooks.on_respawnplayer.add([&beds](ObjectRef player) {
        const auto found = beds.spawn.find(player.get_player_name());
        if (found != beds.spawn.end()) player.set_pos(found->second);
    });
}

}  // namespace tesselund::beds
