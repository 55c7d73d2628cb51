/*
 * Sends the harm from punches and from nodes through set_hp(), so that the damage setting, the
 * health-change hooks, the statistics and the handling of death apply to both. respawn() goes
 * round it and writes the hit points directly. step() has the nodes around each living player
 * checked, and the player's breath decides there whether drowning adds to the damage.
 */
#include "tesselund/host/players/health.h"

#include "tesselund/host/callback.h"

namespace tesselund::host {
namespace {

// Above the player's position.
constexpr double FEET = 0.1, WAIST = 0.8, HEAD = 1.6;
constexpr int BREATH_REGAINED_PER_SECOND = 2;

}  // namespace

void Health::set_hp(ObjectRef player, int hp) {
    int change = floor_to_int(double(hp) - player.get_hp());
    if (player.get_hp() <= 0 || change == 0 ||
        (change < 0 && !core_.settings.is_on("enable_damage")))
        return;
    for (const auto& hook : core_.hooks.on_player_hpchange) {
        run_callback(core_, hook.mod_origin, "a health-change hook",
                     [&] { change = hook.call(player, change); });
    }
    // A hook may have killed the player, who dies only once.
    int& own = core_.objects.find(player.id())->hp;
    if (own <= 0) return;
    // Applies the change to the hit points as the hooks have left them, cut to the allowed range.
    // With 3 left, a change of -5 becomes -3, and the statistics record 3.
    const int before = std::exchange(own, own + std::clamp(change, -own, PLAYER_MAX_HP - own));
    const std::string& name = player.get_player_name();
    if (own < before) core_.statistics.add("damage", name, before - own);
    if (own > 0) return;
    core_.statistics.add("die", name);
    core_.log.action(name, " dies at ", nearest_cell(player.get_pos()));
    run_hooks(core_, core_.hooks.on_dieplayer, "a death hook", player);
}

void Health::punch(ObjectRef victim, const Punch& punch, int damage) {
    const bool by_another_player = punch.puncher.is_player() && punch.puncher != victim;
    if (victim.get_hp() <= 0 || (by_another_player && !core_.settings.is_on("enable_pvp"))) return;
    if (run_until_handled(core_, core_.hooks.on_punchplayer, "a player-punch hook", victim, punch,
                          damage))
        return;
    set_hp(victim, victim.get_hp() - damage);
}

void Health::respawn(ObjectRef player, Position spawn) {
    // set_hp() turns the dead away, so the value is written directly, and before the hooks, which
    // then see a living player.
    core_.objects.find(player.id())->hp = PLAYER_MAX_HP;
    player.set_breath(PLAYER_MAX_BREATH);
    player.set_velocity({});
    player.set_pos(spawn);
    run_hooks(core_, core_.hooks.on_respawnplayer, "a respawn hook", player);
    core_.log.action(player.get_player_name(), " respawns at ", player.get_pos());
}

void Health::step(Microseconds elapsed) {
    for (const ObjectRef& player : players_.get_connected_players()) {
        Session& session = *players_.find(player.get_player_name());
        if (session.surroundings_check.is_due(elapsed, SECOND) && player.get_hp() > 0)
            suffer_surroundings(player);
    }
}

void Health::suffer_surroundings(ObjectRef player) {
    const auto node_at = [&](double height) -> const NodeDefinition& {
        return core_.world.get_node(nearest_cell(player.get_pos().above(height))).definition();
    };
    // The worst of the three heights counts, not their sum: 4 at the feet and waist and 0 at the
    // head give 4.
    int damage = std::max({node_at(FEET).damage_per_second, node_at(WAIST).damage_per_second,
                           node_at(HEAD).damage_per_second});
    const int drowning = node_at(HEAD).drowning;
    // Breath is read before it is lowered, so the check that uses up the last of it does not hurt
    // yet, but the next one does.
    if (drowning > 0 && player.get_breath() == 0) damage += drowning;
    player.set_breath(player.get_breath() + (drowning > 0 ? -1 : BREATH_REGAINED_PER_SECOND));
    if (damage > 0) set_hp(player, player.get_hp() - damage);
}

}  // namespace tesselund::host
