/*
 * Registers a ring of numbered nodes that turn into one another in place. Each node's handlers
 * hold the numbers of its two neighbours, worked out at registration, and hand one of them to
 * turn_into, which writes the new node.
 */
#include "tesselund/games5/default/mods/heads/heads.h"
#include "tesselund/platform/core.h"

namespace tesselund::heads {
namespace {

constexpr Box HEAD = {-0.25, -0.5, -0.25, 0.25, 0, 0.25};
constexpr int CRY_CHANCE = 3;

std::string head_name(int number) {
    return concat("heads:head_", number);
}

// Tiles are matched to faces by position, so the order of this list matters. Head 7 begins with
// "heads_7_top.png".
std::vector<Tile> head_tiles(int number) {
    std::vector<Tile> tiles;
    for (const char* face : {"top", "bottom", "left", "right", "back", "face"}) {
        tiles.emplace_back(concat("heads_", number, "_", face, ".png"));
    }
    return tiles;
}

// Carries param2 over so that the new head faces the same way, and param1 as well. One change in
// CRY_CHANCE, on average, makes a sound.
void turn_into(Core& core, Cell cell, NodeRecord old_head, int number) {
    NodeRecord head = core.items.node(head_name(number), old_head.param2);
    head.param1 = old_head.param1;
    core.world.set_node(cell, head);
    if (core.random.one_in(CRY_CHANCE)) core.effects.sound_play({.name = "heads_ow", .pos = cell});
}

void register_head(Core& core, int number) {
    // Closes the ring at both ends: after 30 comes 1, and before 1 comes 30.
    const int next = number == headnumber ? 1 : number + 1;
    const int previous = number == 1 ? headnumber : number - 1;
    NodeDefinition head = {
        .description = concat("Head Number ", number),
        .drawtype = DrawType::nodebox,
        .tiles = head_tiles(number),
        .paramtype = ParamType::light,
        .paramtype2 = ParamType2::facedir,
        .sunlight_propagates = true,
        .node_box = NodeBox::of(HEAD),
        .selection_box = NodeBox::of(HEAD),
        .groups = {{"snappy", 1}, {"choppy", 2}, {"oddly_breakable_by_hand", 2}, {"flammable", 3}},
        .drop = head_name(number),
    };
    // Captures a number and looks the node up only when used, so head 1 can point to head 30
    // before that is registered.
    head.on_punch = [&core, previous](Cell cell, NodeRecord node, ObjectRef, const PointedThing&) {
        turn_into(core, cell, node, previous);
    };
    head.on_rightclick = [&core, next](Cell cell, NodeRecord node, ObjectRef, const ItemStack&,
                                       const PointedThing&) {
        turn_into(core, cell, node, next);
        return NewStack();
    };
    core.items.register_node(head_name(number), std::move(head));
}

void load(Core& core) {
    for (int number = 1; number <= headnumber; ++number) register_head(core, number);
    // Only the first head has a recipe here. The others are reached by turning it.
    core.crafts.register_shaped(head_name(1), {{"bones:bones"}});
}

}  // namespace

Module module() {
    return {.name = "heads", .optional_depends = {"bones"}, .load = load};
}

}  // namespace tesselund::heads
