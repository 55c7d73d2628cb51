#include "tesselund/games5/default/mods/stairs/placement.h"

#include "tesselund/builtin/game/creative_mode.h"
#include "tesselund/builtin/game/facing.h"
#include "tesselund/builtin/game/placement.h"
#include "tesselund/builtin/game/protection.h"

namespace tesselund::stairs {
namespace {

using builtin::FACEDIR_UPSIDE_DOWN;

// A facedir is an axis, times this, and a turn around that axis.
constexpr int TURNS = 4;
constexpr Cell UP = {0, 1, 0}, DOWN = {0, -1, 0};
// By axis: the side of its cell that a slab leaves open.
constexpr Cell OPEN_SIDES[] = {UP, {0, 0, 1}, {0, 0, -1}, {1, 0, 0}, {-1, 0, 0}, DOWN};
// By the pointed face, as a wallmounted value: the facedir of a slab that lies against it.
constexpr int LYING_AGAINST[] = {0, FACEDIR_UPSIDE_DOWN, 12, 16, 4, 8};

Cell pointed_face(const PointedThing& pointed) {
    return pointed.above - pointed.under;
}

bool is_open_towards(int facedir, Cell face) {
    const int axis = facedir / TURNS;
    return axis < std::ssize(OPEN_SIDES) && OPEN_SIDES[axis] == face;
}

int first_slab_facedir(ObjectRef placer, Cell face) {
    const int facedir = LYING_AGAINST[builtin::dir_to_wallmounted(face)];
    const bool level = facedir == 0 || facedir == FACEDIR_UPSIDE_DOWN;
    return level ? facedir + builtin::dir_to_facedir(placer.get_look_dir()) : facedir;
}

// Above and below, the new slab flips to meet the old one.
int next_slab_facedir(int facedir, Cell face) {
    if (facedir >= FACEDIR_UPSIDE_DOWN && face == UP) return facedir - FACEDIR_UPSIDE_DOWN;
    if (facedir < TURNS && face == DOWN) return facedir + FACEDIR_UPSIDE_DOWN;
    return facedir;
}

bool join_slabs(Core& core, Cell cell, int facedir, std::string_view full_block, ObjectRef placer) {
    if (!core.items.find_node(full_block)) return false;
    const std::string name = placer.get_player_name();
    if (builtin::refuse_if_barred(core, cell, name)) return false;
    return core.world.set_node(cell, full_block, facedir);
}

}  // namespace

int upside_down(int facedir) {
    // Turning a node over swaps its left and right.
    constexpr int mirrored[TURNS] = {0, 3, 2, 1};
    return FACEDIR_UPSIDE_DOWN + (facedir < TURNS ? mirrored[facedir] : facedir);
}

NewStack place_stair(Core& core, ItemStack stack, ObjectRef placer, const PointedThing& pointed) {
    if (!pointed.is_node()) return stack;
    int facedir = placer ? builtin::dir_to_facedir(Position(pointed.above) - placer.get_pos()) : 0;
    if (pointed_face(pointed).y == DOWN.y) facedir = upside_down(facedir);
    return builtin::item_place(core, std::move(stack), placer, pointed, facedir).stack;
}

NewStack place_slab(Core& core, std::string_view full_block, ItemStack stack, ObjectRef placer,
                    const PointedThing& pointed) {
    if (!pointed.is_node()) return stack;
    const Cell face = pointed_face(pointed);
    const NodeRecord under = core.world.get_node(pointed.under);
    if (under.name() != stack.name()) {
        const int facedir = first_slab_facedir(placer, face);
        return builtin::item_place(core, std::move(stack), placer, pointed, facedir).stack;
    }

    if (is_open_towards(under.param2, face)) {
        if (!join_slabs(core, pointed.under, under.param2, full_block, placer)) return {};
    } else {
        const int facedir = next_slab_facedir(under.param2, face);
        const Placement placement =
            builtin::item_place_node(core, stack.with_count(1), placer, pointed, facedir);
        if (!placement.placed) return stack;
    }
    builtin::spend_one(core, stack);
    return stack;
}

}  // namespace tesselund::stairs
