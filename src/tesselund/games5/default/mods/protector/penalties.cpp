// What a refusal costs a player.
#include <numbers>

#include "tesselund/games5/default/mods/protector/internal.h"

namespace tesselund::protector {
namespace {

constexpr double HALF_TURN = std::numbers::pi;
constexpr double FLIP_LIFT = 0.8;
constexpr double DROP_DELAY = 0.1;
constexpr Vector DROP_VELOCITY = {0, 5, 0};

void hurt(ObjectRef player, double damage) {
    // The bones of a player whom this killed ask about the same land again.
    if (const int hp = player.get_hp(); hp > 0) player.set_hp(floor_to_int(hp - damage));
}

void flip(ObjectRef player, Position refused_at) {
    const double turned = player.get_look_horizontal() + HALF_TURN;
    player.set_look_horizontal(turned > 2 * HALF_TURN ? turned - 2 * HALF_TURN : turned);
    player.set_look_vertical(-player.get_look_vertical());
    // The dead stay where they fell, for that is where their armour looks for their bones.
    if (const Position pos = player.get_pos(); refused_at.y < pos.y && player.get_hp() > 0) {
        player.set_pos(pos.above(FLIP_LIFT));
    }
}

void drop_wielded(Core& core, ObjectRef player) {
    const ItemStack stack = player.get_wielded_item();
    if (stack.is_empty()) return;
    player.set_wielded_item({});
    core.time.after_holding_items(DROP_DELAY, [&core, player, stack, taken_at = player.get_pos()] {
        ObjectRef item = player ? add_item(core, player.get_pos(), stack) : ObjectRef();
        // The player has left, or has gone where the map is not loaded yet.
        if (!item) item = add_item(core, taken_at, stack);
        item.set_velocity(DROP_VELOCITY);
    });
}

}  // namespace

void punish(const Protector& protector, ObjectRef player, Position refused_at) {
    if (protector.hurt > 0) hurt(player, protector.hurt);
    if (protector.flip) flip(player, refused_at);
    if (protector.drop) drop_wielded(protector.core, player);
}

}  // namespace tesselund::protector
