// The periodic check that keeps a diver's breath full, and burns those whom their armour does not
// shield from the node they stand in.
#include "tesselund/games5/default/mods/harnock/harnock/internal.h"

namespace tesselund::harnock {
namespace {

constexpr double HEAD_HEIGHT = 1.4, FEET_HEIGHT = 0.2;

// At most one node burns the player per check: the first in ARMOR_FIRE_NODES that is at head or
// feet and asks for more protection than the player has. Protection equal to the node's is enough.
void burn(const Armor& armor, ObjectRef player, double fire_protection) {
    const int hp = player.get_hp();
    if (hp <= 0) return;
    const auto node_at = [&](double height) {
        return armor.core.world.get_node(nearest_cell(player.get_pos().above(height)));
    };
    const NodeRecord head = node_at(HEAD_HEIGHT), feet = node_at(FEET_HEIGHT);
    for (const HotNode& hot : armor.settings.ARMOR_FIRE_NODES) {
        if (fire_protection >= hot.protection) continue;
        if (hot.name != head.name() && hot.name != feet.name()) continue;
        // Rounded down, so a fraction costs a whole point: with 20 hp, 1 damage per second and 0.5
        // seconds between checks, 19.5 becomes 19.
        player.set_hp(floor_to_int(hp - hot.damage_per_second * armor.settings.ARMOR_UPDATE_TIME));
        return;
    }
}

void check_players(Armor& armor, double dtime) {
    armor.timer += dtime;
    if (armor.timer < armor.settings.ARMOR_UPDATE_TIME) return;
    // The excess is dropped: at an update time of 1, steps of 0.6 lead to checks at 1.2 and 2.4.
    armor.timer = 0;

    for (const auto players = armor.core.players.get_connected_players();
         const ObjectRef player : players) {
        const ArmorTotals& totals = armor.def[player.get_player_name()];
        if (totals.water > 0 && player.get_breath() < PLAYER_MAX_BREATH) {
            player.set_breath(PLAYER_MAX_BREATH);
        }
        if (armor.settings.ARMOR_FIRE_PROTECT) burn(armor, player, totals.fire);
    }
}

// Sets the nodes' own damage to 0, or both the node and burn would hurt the player. Names without
// a registered node are skipped, so the modules that define them have to load before this one.
void take_over_hot_nodes(const Armor& armor) {
    Items& items = armor.core.items;
    for (const HotNode& hot : armor.settings.ARMOR_FIRE_NODES) {
        if (!items.find_node(hot.name)) continue;
        items.override_item(hot.name, [](NodeDefinition& node) { node.damage_per_second = 0; });
    }
}

}  // namespace

void load_fire_and_water(Armor& armor) {
    if (armor.settings.ARMOR_FIRE_PROTECT) {
        take_over_hot_nodes(armor);
    } else {
        armor.core.print("[harnock] Fire Nodes disabled");
    }
    // Added even without fire protection, since the check also refills the breath.
    armor.core.hooks.globalstep.add([&armor](double dtime) { check_players(armor, dtime); });
}

}  // namespace tesselund::harnock
