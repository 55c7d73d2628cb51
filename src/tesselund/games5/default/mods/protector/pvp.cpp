// Where players cannot hurt each other.
#include "tesselund/games5/default/mods/protector/internal.h"

namespace tesselund::protector {
namespace {

// Stands in when the settings name no spawn point.
constexpr Position DEFAULT_SPAWN_POINT = {0, 2, 0};

// True means that the hit is barred. Hits by anything other than a player are never barred here.
bool is_shielded(const Protector& protector, Position spawn_point, ObjectRef victim,
                 ObjectRef hitter) {
    if (!victim || !hitter) {
        protector.core.print(
            protector.translate("[Protector] on_punchplayer called with nil objects"));
        return false;
    }
    if (!hitter.is_player()) return false;

    const Position pos = victim.get_pos();
    const Vector offset = pos - spawn_point;
    // The comparison is strict, so the default of 0 leaves no box at all. With 10, an offset of
    // 9.9 is inside and 10 is not, and all three axes must be inside.
    const auto is_near = [&](double distance) { return std::abs(distance) < protector.spawn; };
    if (is_near(offset.x) && is_near(offset.y) && is_near(offset.z)) return true;
    // The land is judged by the hitter's name: its owner and members can still hit a visitor
    // there. A refusal also brings the hitter the usual penalties.
    return protector.core.is_protected(pos, hitter.get_player_name());
}

}  // namespace

void load_pvp(const Protector& protector) {
    Core& core = protector.core;
    if (!protector.pvp || !core.settings.is_on("enable_pvp")) {
        core.print(protector.translate("[Protector] pvp_protect is disabled"));
        return;
    }
    if (!core.features.punchplayer_hook) {
        core.print(protector.translate(
            "[Protector] pvp_protect not active, update your version of Quarvell"));
        return;
    }
    // Read once and copied into the hook, so a spawn point changed later has no effect on it.
    const Position spawn_point =
        core.settings.get_pos("static_spawnpoint").value_or(DEFAULT_SPAWN_POINT);
    core.hooks.on_punchplayer.add(
        [&protector, spawn_point](ObjectRef victim, const Punch& punch, int) {
            return is_shielded(protector, spawn_point, victim, punch.puncher);
        });
}

}  // namespace tesselund::protector
