// The bed: one item that becomes two nodes, both facing from the foot to the head.
#include "tesselund/builtin/game/building_site.h"
#include "tesselund/builtin/game/facing.h"
#include "tesselund/builtin/game/placement.h"
#include "tesselund/builtin/game/protection.h"
#include "tesselund/games5/default/mods/beds/internal.h"
#include "tesselund/games5/default/mods/default/default.h"

namespace tesselund::beds {
namespace {

// The item that is carried and dropped; the two node names are never what a broken bed yields.
constexpr const char* BED_ITEM = "beds:bed";
constexpr const char* BED_HEAD = "beds:bed_top";

// The step from the foot to the head. Taking `facedir` modulo 4 leaves just the turn about the
// vertical axis, so 6 counts as 2 and the head never lies above or below the foot.
Cell towards_head(int facedir) {
    return builtin::facedir_to_dir(facedir % 4).value_or(Cell());
}

bool is_foot(NodeRecord half) {
    return half.name() == BED_FOOT;
}

// Nothing for half a bed.
std::optional<Cell> find_other_half(const World& world, Cell cell, NodeRecord half) {
    // Both halves store the same param2, which points towards the head, so a foot looks along it
    // and a head looks against it. With a direction of +x, a head at x = 5 looks for its foot at x
    // = 4.
    const Cell other = cell + scaled(towards_head(half.param2), is_foot(half) ? 1 : -1);
    const NodeRecord node = world.get_node(other);
    // The name alone would not do: in a row of beds the neighbouring cell may hold a half of
    // another bed, which a different param2 gives away.
    const bool fits = node.name() == (is_foot(half) ? BED_HEAD : BED_FOOT);
    return fits && node.param2 == half.param2 ? std::optional(other) : std::nullopt;
}

// Returns the stack as it was when the bed cannot stand there, and otherwise the stack after the
// hooks have had their say about taking one item.
NewStack place_bed(Core& core, ItemStack stack, ObjectRef placer, const PointedThing& pointed) {
    if (!pointed.is_node()) return stack;
    // The node that was clicked comes first. If it handles the click, its result is passed on and
    // no bed is placed.
    if (NewStack clicked = builtin::rightclick_pointed_node(core, stack, placer, pointed)) {
        return clicked;
    }
    const int facedir = builtin::dir_to_facedir(placer.get_look_dir());
    const Cell foot = builtin::cell_to_build_in(core, pointed).value_or(pointed.above);
    const Cell head = foot + towards_head(facedir);
    // Both cells have to pass before either is written, so a refusal at the head cannot leave a
    // lone foot behind.
    for (const Cell cell : {foot, head}) {
        if (!builtin::can_build_into(core, cell)) return stack;
        if (builtin::refuse_if_barred(core, cell, placer.get_player_name())) return stack;
    }

    // Read before the cell is overwritten, because the hooks are told what stood there.
    const NodeRecord old_node = core.world.get_node(foot);
    // The same `facedir` goes into both halves; `find_other_half` relies on that.
    core.world.set_node(foot, BED_FOOT, facedir);
    core.world.set_node(head, BED_HEAD, facedir);
    const bool keep = builtin::run_placenode_hooks(core, foot, core.world.get_node(foot), placer,
                                                   old_node, stack, pointed);
    // A hook that answers true keeps the item in the stack.
    if (!keep) stack.take_item();
    return stack;
}

// Gives one item for the whole bed: removing this half sets off its `after_destruct`, which
// removes the other, and the group test then returns an empty list for that other cell.
ItemList blast_bed(Core& core, Cell cell) {
    // A blast that reaches both halves finds the second one gone.
    if (core.world.get_node(cell).group("bed") == 0) return {};
    core.world.remove_node(cell);
    return {core.items.stack(BED_ITEM)};
}

// The halves differ in nothing but their name and top texture. The bed item has to be registered
// before this runs, since its `on_place` is copied from there.
void register_half(Beds& beds, std::string_view name, const char* top_texture) {
    Core& core = beds.core;
    // The box reaches from the floor of the cell at -0.5 up to 0.0625, so it is 0.5625 high.
    const NodeBox shape = NodeBox::of(Box{-0.5, -0.5, -0.5, 0.5, MATTRESS_HEIGHT, 0.5});
    NodeDefinition half = {.description = "Bed",
                           .drawtype = DrawType::nodebox,
                           .tiles = {top_texture, "default_wood.png", "beds_bed_side.png"},
                           .paramtype = ParamType::light,
                           .paramtype2 = ParamType2::facedir,
                           .is_ground_content = false,
                           .node_box = shape,
                           .selection_box = shape,
                           .groups = {{"bed", 1},
                                      {"choppy", 2},
                                      {"oddly_breakable_by_hand", 2},
                                      {"flammable", 3},
                                      {"not_in_creative_inventory", 1}},
                           .drop = BED_ITEM,
                           .sounds = default_::node_sound_wood_defaults()};
    // A half that is given as an item still makes a whole bed.
    half.on_place = core.items.find(BED_ITEM)->on_place;
    // The cell no longer holds the half by now, hence the search by `old_half`. Removing the other
    // half calls this once more for that one, which finds no partner and so ends the chain.
    half.after_destruct = [&world = core.world](Cell cell, NodeRecord old_half) {
        if (const auto other = find_other_half(world, cell, old_half)) world.remove_node(*other);
    };
    // A click on the head is turned into the cell of the foot, because sleepers are recorded by
    // the foot. A head without its foot does nothing.
    half.on_rightclick = [&beds](Cell cell, NodeRecord node, ObjectRef clicker, auto&&...) {
        const auto foot = is_foot(node) ? cell : find_other_half(beds.core.world, cell, node);
        if (foot) use_bed(beds, *foot, clicker);
        return NewStack();
    };
    half.on_blast = [&core](Cell cell, std::optional<double>) { return blast_bed(core, cell); };
    core.items.register_node(name, std::move(half));
}

}  // namespace

void load_bed(Beds& beds) {
    Core& core = beds.core;
    core.items.register_craftitem(
        BED_ITEM, {.description = "Bed",
                   .inventory_image = "beds_bed.png",
                   .on_place = [&core](ItemStack stack, ObjectRef placer, const PointedThing& at) {
                       return place_bed(core, std::move(stack), placer, at);
                   }});
    // These follow the item, whose `on_place` they take over.
    register_half(beds, BED_FOOT, "beds_bed_blanket.png");
    register_half(beds, BED_HEAD, "beds_bed_pillow.png");
    core.crafts.register_shaped(BED_ITEM, {Texts(3, "group:wool"), Texts(3, "group:wood")});
}

}  // namespace tesselund::beds
