/*
 * Registers fences, each as a recipe and a connecting node. register_fence takes a definition from
 * any module, fills in the looks that were left unset and then imposes the few fields that fences
 * share. load_fences sends the wooden fences through it from a table.
 */
#include "tesselund/games5/default/mods/default/assets.h"
#include "tesselund/games5/default/mods/default/default.h"
#include "tesselund/games5/default/mods/default/internal.h"

namespace tesselund::default_ {
namespace {

struct WoodenFence {
    std::string_view name, description, planks;
    // Its rating in the groups "choppy" and "flammable".
    int softness;
};

constexpr WoodenFence WOODEN_FENCES[] = {
    {"default:fence_wood", "Wooden Fence", "default:wood", 2},
    {"default:fence_acacia_wood", "Acacia Fence", "default:acacia_wood", 2},
    {"default:fence_junglewood", "Junglewood Fence", "default:junglewood", 2},
    {"default:fence_pine_wood", "Pine Fence", "default:pine_wood", 3},
    {"default:fence_aspen_wood", "Aspen Fence", "default:aspen_wood", 3},
};

// The texture lies between two copies of the overlay, and makealpha then turns the colour
// 255,126,126 of the combined picture transparent, which cuts out the fence's shape.
std::string fence_image(std::string_view texture) {
    return concat("default_fence_overlay.png^", texture,
                  "^default_fence_overlay.png^[makealpha:255,126,126");
}

// The upper and the lower rail over a stretch of ground, given in sixteenths of a node.
std::vector<Box> rails(double x1, double z1, double x2, double z2) {
    // A node spans -8 to 8 in these units, so 3 to 5 becomes 0.1875 to 0.3125.
    return {Box{x1, 3, z1, x2, 5, z2}.scaled(1 / 16.0),
            Box{x1, -5, z1, x2, -3, z2}.scaled(1 / 16.0)};
}

// The post is always there; a pair of rails appears only on a side with a node to connect to, and
// runs from the node's edge to the post's face.
NodeBox post_and_rails() {
    return {
        .type = NodeBox::Type::connected,
        .fixed = {Box{-2, -8, -2, 2, 8, 2}.scaled(1 / 16.0)},
        .connect_front = rails(-1, -8, 1, -2),
        .connect_left = rails(-8, -1, -2, 1),
        .connect_back = rails(-1, 2, 1, 8),
        .connect_right = rails(2, -1, 8, 1),
    };
}

}  // namespace

void register_fence(Core& core, std::string_view name, FenceDefinition fence) {
    // Two equal rows of material, stick, material yield four fences.
    const Texts row = {fence.material, "group:stick", fence.material};
    core.crafts.register_shaped(concat(core.modules.checked_name(name), " 4"), {row, row});

    NodeDefinition& node = fence.node;
    // A normal drawtype counts as unset, so a fence cannot ask to be a full cube.
    if (node.drawtype == DrawType::normal) node.drawtype = DrawType::nodebox;
    if (node.tiles.empty()) node.tiles = {fence.texture};
    if (node.inventory_image.empty()) node.inventory_image = fence_image(fence.texture);
    if (node.wield_image.empty()) node.wield_image = fence_image(fence.texture);
    if (!node.node_box) node.node_box = post_and_rails();
    if (node.connects_to.empty()) node.connects_to = {"group:fence", "group:wood", "group:tree"};
    // From here on the caller's values are replaced, not completed.
    node.paramtype = ParamType::light;
    node.sunlight_propagates = true;
    node.is_ground_content = fence.is_ground_content;
    // Makes the fence match "group:fence" in its neighbours' connects_to.
    node.groups.set("fence", 1);
    core.items.register_node(name, std::move(node));
}

void load_fences(Core& core) {
    for (const WoodenFence& fence : WOODEN_FENCES) {
        // Drawn from the planks' texture. Left unset, the pictures would come from the fence's own
        // texture in register_fence.
        const std::string image = fence_image(image_of(fence.planks));
        NodeDefinition node = {
            .description = std::string(fence.description),
            .inventory_image = image,
            .wield_image = image,
            .groups = {{"choppy", fence.softness},
                       {"oddly_breakable_by_hand", 2},
                       {"flammable", fence.softness}},
            .sounds = node_sound_wood_defaults(),
        };
        register_fence(core, fence.name,
                       {image_of(fence.name), std::string(fence.planks), std::move(node)});
    }
}

}  // namespace tesselund::default_
