// The two protection nodes, which differ only in their shape.
#include "tesselund/games5/default/mods/default/default.h"
#include "tesselund/games5/default/mods/protector/internal.h"

namespace tesselund::protector {
namespace {

// The third tile, with the logo, also serves the remaining sides; the first two are top and
// bottom.
NodeDefinition block_shape() {
    const std::string bricks = "moreblocks_circle_stone_bricks.png";
    return {.tiles = {bricks, bricks, bricks + "^protector_logo.png"},
            .is_ground_content = false,
            .node_box = NodeBox::of(Box::cube(0.5))};
}

// A plate that is 0.5 - 0.4375 = 0.0625 thick and lies against the ceiling, the floor or a wall,
// depending on the face it was placed on.
NodeDefinition logo_shape() {
    const std::string logo = "protector_logo.png";
    return {.tiles = {logo},
            .inventory_image = logo,
            .wield_image = logo,
            .paramtype2 = ParamType2::wallmounted,
            .sunlight_propagates = true,
            .node_box = NodeBox{.type = NodeBox::Type::wallmounted,
                                .wall_top = Box{-0.375, 0.4375, -0.5, 0.375, 0.5, 0.5},
                                .wall_bottom = Box{-0.375, -0.5, -0.5, 0.375, -0.4375, 0.5},
                                .wall_side = Box{-0.5, -0.5, -0.375, -0.4375, 0.5, 0.375}},
            .selection_box = {.type = NodeBox::Type::wallmounted},
            .legacy_wallmounted = true};
}

// Writes the fields on which the area test relies: the owner's name, and a member list that starts
// empty. The infotext is only for display, so changing it gives nobody any rights.
void claim(const Protector& protector, Cell cell, std::string_view owner) {
    const MetadataRef meta = protector.core.world.get_meta(cell);
    meta.set_string("owner", owner);
    meta.set_string("infotext", protector.translate("Protection (owned by @1)", owner));
    set_member_list(meta, {});
}

// The callbacks outlive this call and hold the protector by reference, so it must last as long as
// the registered nodes.
void add_callbacks(const Protector& protector, NodeDefinition& node) {
    node.on_place = [&protector](ItemStack stack, ObjectRef placer, const PointedThing& pointed) {
        return protector.check_overlap(std::move(stack), placer, pointed);
    };
    // The node has no owner until this runs, as ownership is metadata and not part of the node
    // itself.
    node.after_place_node = [&protector](Cell cell, ObjectRef placer, auto&&...) {
        claim(protector, cell, placer.get_player_name());
        return false;
    };
    // Using the item asks about the node pointed at, not the free cell in front of it as placing
    // does. The result is dropped because the messages are all that is wanted.
    node.on_use = [&protector](const ItemStack&, ObjectRef user, const PointedThing& pointed) {
        if (pointed.is_node()) {
            protector.can_dig(protector.radius, pointed.under, user.get_player_name(),
                              Admit::owner_and_members, InfoLevel::report);
        }
        return NewStack();
    };
    // Members may build here but do not get the form; that takes the owner or a bypass privilege.
    node.on_rightclick = [&protector](Cell cell, NodeRecord, ObjectRef clicker, auto&&...) {
        if (may_manage(protector, cell, clicker)) show_member_form(protector, cell, clicker);
        return NewStack();
    };
    // Asks the general test and not `can_dig`, so members may see the outline and other modules
    // have their say. A puncher whom this module refuses also pays the penalties.
    node.on_punch = [&core = protector.core](Cell cell, NodeRecord, ObjectRef puncher, auto&&) {
        if (!core.is_protected(cell, puncher.get_player_name())) show_area(core, cell);
    };
    // Owning the node is not enough if another owner's node touches it, even at a corner.
    node.can_dig = [&protector](Cell cell, ObjectRef digger) {
        return may_manage(protector, cell, digger);
    };
    node.on_blast = withstand_blast;
}

// Fills in what the two nodes share, on top of the shape it is given. The callbacks must be added
// before the definition is moved into the registry. The recipe is eight stones around the ingot.
void register_protection_node(const Protector& protector, std::string_view name,
                              std::string_view description, const std::string& ingot,
                              NodeDefinition node) {
    node.description = protector.translate(description);
    node.drawtype = DrawType::nodebox;
    node.paramtype = ParamType::light;
    node.light_source = 4;
    node.groups = {{"dig_immediate", 2}, {"unbreakable", 1}};
    node.sounds = default_::node_sound_stone_defaults();
    add_callbacks(protector, node);
    protector.core.items.register_node(name, std::move(node));

    const std::string stone = "default:stone";
    protector.core.crafts.register_shaped(
        name, {{stone, stone, stone}, {stone, ingot, stone}, {stone, stone, stone}});
}

}  // namespace

// The ingots must differ, since the ring of stone is the same and would otherwise make one recipe
// for two nodes.
void load_nodes(const Protector& protector) {
    register_protection_node(protector, PROTECTION_BLOCK, "Protection Block", "default:steel_ingot",
                             block_shape());
    register_protection_node(protector, PROTECTION_LOGO, "Protection Logo", "default:copper_ingot",
                             logo_shape());
}

}  // namespace tesselund::protector
