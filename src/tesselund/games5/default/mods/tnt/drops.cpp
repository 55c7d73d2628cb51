/*
 * Tallies what a blast destroys and throws it out afterwards. `add_drop` fills the map during the
 * blast; `eject_drops` then cuts each tally into at most two portions, each of which lands at a
 * random free place.
 */
#include "tesselund/games5/default/mods/tnt/drops.h"

#include <algorithm>

namespace tesselund::tnt {
namespace {

// The draw is made once for a whole stack: with `one_in` 3, about every third stack of cobble is
// lost entirely.
struct Loss {
    std::string_view item;
    int one_in;
};

constexpr Loss loss_prob[] = {{"default:cobble", 3}, {"default:dirt", 4}};

constexpr int COLUMN_DRAWS = 5;

// A free place at the blast's height, or else the centre.
Position rand_pos(Core& core, Position centre, double radius) {
    // A radius of 3 gives offsets from -3 to 3 on x and z.
    const int reach = floor_to_int(radius);
    for (int draw = 0; draw < COLUMN_DRAWS; ++draw) {
        const Cell offset = {core.random.between(-reach, reach), 0,
                             core.random.between(-reach, reach)};
        const Position pos = centre + Vector(offset);
        const Cell cell = nearest_cell(pos);
        const NodeRecord node = core.world.get_node(cell);
        if (node.is_registered() && !is_ground(cell, node)) return pos;
    }
    return centre;
}

void throw_out(Core& core, const ItemStack& portion, Position centre, double radius) {
    const ObjectRef item = add_item(core, rand_pos(core, centre, radius), portion);
    if (!item) return;
    Random& random = core.random;
    item.set_acceleration({0, -10, 0});
    item.set_velocity(Cell{random.between(-3, 3), random.between(0, 10), random.between(-3, 3)});
}

}  // namespace

void add_drop(Random& random, Drops& drops, const ItemStack& stack) {
    if (stack.is_empty()) return;
    for (const Loss& loss : loss_prob) {
        if (stack.name() == loss.item && random.one_in(loss.one_in)) return;
    }
    // The count may grow past a full stack here; the cap comes in `eject_drops`.
    const auto [entry, is_first] = drops.try_emplace(stack.name(), stack);
    if (!is_first) entry->second.set_count(entry->second.count() + stack.count());
}

void eject_drops(Core& core, const Drops& drops, Position pos, double radius) {
    for (const auto& [name, stack] : drops) {
        const int count = std::min(stack.count(), stack.stack_max());
        const bool is_full = count == stack.stack_max();
        // With radius 3 and a full stack of 99, a tally of 150 is cut to 99 and thrown as 9 and
        // 90. A tally of 40 goes out as one portion.
        const int first = is_full ? std::min(floor_to_int(radius * radius), count) : count;
        throw_out(core, stack.with_count(first), pos, radius);
        if (first < count) throw_out(core, stack.with_count(count - first), pos, radius);
    }
}

}  // namespace tesselund::tnt
