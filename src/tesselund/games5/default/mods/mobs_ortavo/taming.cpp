// What a player's right click can do with a creature: feed and tame it, or capture it.
#include <algorithm>

#include "tesselund/games5/default/mods/mobs_ortavo/effects.h"
#include "tesselund/games5/default/mods/mobs_ortavo/following.h"
#include "tesselund/games5/default/mods/mobs_ortavo/framework.h"
#include "tesselund/games5/default/mods/mobs_ortavo/nametag.h"

namespace tesselund::mobs {

namespace {

constexpr double HEALTH_PER_FEEDING = 4;
constexpr int GROWTH_PER_FEEDING = 20;
// The seconds before a player is told again that a creature is at full health.
constexpr int FULL_HEALTH_PAUSE = 5;

// One way of capturing: the wielded item, the Capture field that holds its chance, and the wear
// each swing costs.
struct CaptureTool {
    std::string_view item;
    int Capture::*chance;
    int wear;
};

constexpr CaptureTool CAPTURE_TOOLS[] = {
    {"", &Capture::chance_hand, 0},
    {"mobs:net", &Capture::chance_net, 4000},
    {"mobs:magic_lasso", &Capture::chance_lasso, 650},
};

void tell(const Mobs& mobs, ObjectRef player, std::string_view text, const auto&... arguments) {
    mobs.core.players.chat_send_player(player.get_player_name(),
                                       mobs.translate(text, arguments...));
}

// Drops the mod prefix, so "mobs:sheep" gives "sheep". Without a colon, find gives npos, adding 1
// wraps to 0, and the whole name stays.
std::string_view short_name(const MobEntity& mob) {
    return mob.name.substr(mob.name.find(':') + 1);
}

// Health stops at the kind's maximum: 7 of 10 becomes 11 and is cut to 10. The message waits until
// htimer is below 1.
void heal(MobEntity& mob, ObjectRef feeder) {
    mob.health += HEALTH_PER_FEEDING;
    if (mob.health >= mob.kind.hp_max) {
        mob.health = mob.kind.hp_max;
        if (mob.htimer < 1) {
            tell(mob.mobs, feeder, "@1 at full health (@2)", short_name(mob), mob.health);
            mob.htimer = FULL_HEALTH_PAUSE;
        }
    }
    // The host removes an object whose hit points round down to 0.
    mob.object.set_hp(std::max(1, floor_to_int(mob.health)));
    update_tag(mob);
}

// Ends a full round of feeding. Breeding starts only when hornytimer is 0, and an owner already
// set is kept, whoever does the feeding.
void finish_meal(MobEntity& mob, ObjectRef feeder, const Feeding& feeding) {
    mob.food = 0;
    mob.gotten = false;
    if (feeding.breed && mob.hornytimer == 0) mob.horny = true;
    if (feeding.tame) {
        if (!mob.tamed) tell(mob.mobs, feeder, "@1 has been tamed!", short_name(mob));
        mob.tamed = true;
        if (mob.owner.empty()) mob.owner = feeder.get_player_name();
    }
    play_sound(mob, mob.kind.sounds.random);
}

// Wears the wielded tool, and gives its chance.
int swing_capture_tool(ObjectRef player, const Capture& capture) {
    ItemStack wielded = player.get_wielded_item();
    const auto tool = std::ranges::find(CAPTURE_TOOLS, wielded.name(), &CaptureTool::item);
    if (tool == std::end(CAPTURE_TOOLS)) return 0;
    // Wear is charged before the roll, so a miss costs as much as a catch. The changed stack must
    // be handed back to the player to take effect.
    wielded.add_wear(tool->wear);
    player.set_wielded_item(std::move(wielded));
    return capture.*tool->chance;
}

}  // namespace

// True means that food was used up. With anything else in hand the click goes to offer_naming and
// gives false, leaving the caller free to try something else.
bool Mobs::feed_tame(MobEntity& mob, ObjectRef clicker, const Feeding& feeding) {
    if (mob.kind.follow.empty()) return false;
    if (!follow_holding(mob, clicker)) {
        offer_naming(mob, clicker);
        return false;
    }
    use_up_wielded(clicker);
    heal(mob, clicker);
    // Feeding a child only brings its growth forward. For an adult with a feed_count of 8, the
    // eighth meal finishes the round.
    if (mob.child) {
        mob.hornytimer += GROWTH_PER_FEEDING;
    } else if (++mob.food >= feeding.feed_count) {
        finish_meal(mob, clicker, feeding);
    }
    return true;
}

// Ownership is checked unless force_take is set, and a child cannot be captured either way.
void Mobs::capture_mob(MobEntity& mob, ObjectRef clicker, const Capture& capture) {
    if (!mob.object || mob.child || !clicker.is_player()) return;
    if (!capture.force_take) {
        if (!mob.tamed) return tell(*this, clicker, "Not tamed!");
        if (mob.owner != clicker.get_player_name()) {
            return tell(*this, clicker, "@1 is owner!", mob.owner);
        }
    }
    const ItemStack prize =
        core.items.stack(capture.replacewith.empty() ? mob.name : capture.replacewith, 1);
    // Tested before the swing, so a full inventory costs the player no wear.
    if (!clicker.get_inventory().room_for_item("main", prize)) return;

    const int chance = swing_capture_tool(clicker, capture);
    // Either the wielded item is no capture tool or this creature gives it no chance; both end
    // without a message.
    if (chance == 0) return;
    if (!roll_percent(core, chance)) return tell(*this, clicker, "Missed!");
    give_or_drop(core, clicker, prize, clicker.get_pos());
    mob.object.remove();
}

}  // namespace tesselund::mobs
