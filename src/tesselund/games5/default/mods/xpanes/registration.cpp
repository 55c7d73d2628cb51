/*
 * Turns one pane definition into two nodes, a set of aliases and a recipe. The flat node is the
 * item that is crafted and dropped; the joining code swaps it for the connected one where sides
 * meet. That code relies on the two names differing by FLAT_SUFFIX alone and on both nodes being
 * in the group pane.
 */
#include "tesselund/games5/default/mods/xpanes/joining.h"
#include "tesselund/games5/default/mods/xpanes/xpanes.h"

namespace tesselund::xpanes {
namespace {

// Half of a pane's thickness.
constexpr double THIN = 1 / 32.;
// The sheet lies along x when param2 is 0, which shape_for in joining.cpp counts on when it turns
// panes.
constexpr Box SHEET = {-0.5, -0.5, -THIN, 0.5, 0.5, THIN};
// Older worlds have a node for each combination of joined sides.
constexpr int OLDER_SHAPES = 15;

NodeBox post_with_arms() {
    return {
        .type = NodeBox::Type::connected,
        .fixed = {{-THIN, -0.5, -THIN, THIN, 0.5, THIN}},
        .connect_front = {{-THIN, -0.5, -0.5, THIN, 0.5, -THIN}},
        .connect_left = {{-0.5, -0.5, -THIN, -THIN, 0.5, THIN}},
        .connect_back = {{-THIN, -0.5, THIN, THIN, 0.5, 0.5}},
        .connect_right = {{THIN, -0.5, -THIN, 0.5, 0.5, THIN}},
    };
}

}  // namespace

void register_pane(Core& core, std::string_view name, const PaneDefinition& definition) {
    const std::string connected_name = concat("xpanes:", name);
    const std::string flat_name = concat(connected_name, FLAT_SUFFIX);
    // Four sides give 2^4 - 1 = 15 combinations with at least one joined. All lead to the flat
    // pane, as the joining code works out the shape from the neighbours.
    for (int shape = 1; shape <= OLDER_SHAPES; ++shape) {
        core.items.register_alias(concat(connected_name, "_", shape), flat_name);
    }

    NodeDefinition flat = {
        .description = definition.description,
        .drawtype = DrawType::nodebox,
        .tiles = {definition.textures[2], definition.textures[2], definition.textures[0]},
        .paramtype = ParamType::light,
        .sunlight_propagates = true,
        .is_ground_content = false,
        .groups = definition.groups.with({{"pane", 1}}),
        .drop = flat_name,
        .sounds = definition.sounds,
    };
    // Copied before the sheet's own fields are set, so the connected node gets neither facedir nor
    // images, but it keeps the drop: a dug corner gives the flat pane.
    NodeDefinition connected = flat;

    flat.inventory_image = definition.inventory_image;
    flat.wield_image = definition.wield_image;
    flat.paramtype2 = ParamType2::facedir;
    flat.node_box = flat.selection_box = NodeBox::of(SHEET);
    flat.connect_sides = {"left", "right"};
    core.items.register_node(":" + flat_name, std::move(flat));

    connected.node_box = post_with_arms();
    // The joining code reads this list for flat panes too.
    connected.connects_to = {"group:pane", "group:stone", "group:glass", "group:wood",
                             "group:tree"};
    connected.groups.set("not_in_creative_inventory", 1);
    core.items.register_node(":" + connected_name, std::move(connected));

    core.crafts.register_shaped(flat_name + " 16", definition.recipe);
}

}  // namespace tesselund::xpanes
