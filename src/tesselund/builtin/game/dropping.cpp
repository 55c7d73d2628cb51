#include "tesselund/builtin/game/dropping.h"

#include <algorithm>

#include "tesselund/builtin/game/item_entity.h"

namespace tesselund::builtin {
namespace {

constexpr double THROW_HEIGHT = 1.2;
// The highest a thrown item starts: its largest box still inside the top cell of the map.
constexpr double HIGHEST_THROW = MAP_LIMIT + 0.5 - 0.3;
constexpr double THROW_SPEED = 2;
constexpr double THROW_LIFT = 2;
constexpr double TEN_YEARS = 86400.0 * 365 * 10;
constexpr double SCATTER = 0.25;

NewStack throw_from_hand(Core& core, ItemStack stack, ObjectRef player, Position pos) {
    // A dropped item holds no more than a full stack, and the rest of an over-full one stays.
    const int count =
        player.get_player_control().sneak ? 1 : std::min(stack.count(), stack.stack_max());
    Position start = pos.above(THROW_HEIGHT);
    start.y = std::min(start.y, HIGHEST_THROW);
    const ObjectRef object = add_item(core, start, stack.take_item(count));
    if (!object) return std::nullopt;

    object.set_velocity((player.get_look_dir() * THROW_SPEED).above(THROW_LIFT));
    if (DroppedItem* item = object.entity<DroppedItem>()) {
        item->dropped_by = player.get_player_name();
        item->ttl = TEN_YEARS;
    }
    return stack;
}

NewStack drop(Core& core, ItemStack stack, ObjectRef dropper, Position pos) {
    if (dropper.is_player()) return throw_from_hand(core, std::move(stack), dropper, pos);
    // An over-full stack goes out as full ones, since a dropped item holds no more. What the world
    // did not take is given back.
    ItemStack rest = add_items(core, stack, [pos] { return pos; });
    if (rest == stack) return std::nullopt;
    return rest;
}

}  // namespace

NewStack item_drop(Core& core, ItemStack stack, ObjectRef dropper, Position pos) {
    return core.actions.item_drop(std::move(stack), dropper, pos);
}

void scatter_item(Core& core, Cell cell, ItemStack stack) {
    const auto offset = [&] { return core.random.uniform(-SCATTER, SCATTER); };
    add_items(core, std::move(stack), [&] { return cell + Vector{offset(), offset(), offset()}; });
}

void toss_item(Core& core, Position pos, const ItemStack& stack, double lift,
               const std::function<double()>& sideways) {
    if (const ObjectRef item = add_item(core, pos, stack)) {
        item.set_velocity({sideways(), lift, sideways()});
    }
}

void load_dropping(Core& core) {
    core.actions.item_drop = std::bind_front(drop, std::ref(core));
}

}  // namespace tesselund::builtin
