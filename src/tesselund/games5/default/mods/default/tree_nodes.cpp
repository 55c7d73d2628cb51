/*
 * Turns two tables, one of timbers and one of foliage, into trunk, plank and leaf nodes, and adds
 * the apple and the saplings. A builder makes a fresh definition from each row and the loader
 * registers it. Leaves and apples share the PLACED mark in param2: their placement hooks write it,
 * and the leaf decay rule passes over nodes that carry it. The hooks hold the core by reference,
 * so it must outlive the registered nodes.
 */
#include "tesselund/builtin/game/eating.h"
#include "tesselund/builtin/game/placement.h"
#include "tesselund/games5/default/mods/default/assets.h"
#include "tesselund/games5/default/mods/default/default.h"
#include "tesselund/games5/default/mods/default/internal.h"

namespace tesselund::default_ {
namespace {

// Leaves and apples with this param2 were placed by a player, and never decay.
constexpr int PLACED = 1;
// How far from a trunk leaves and apples last.
constexpr int DECAY_RADIUS = 3;

// Soft wood is quicker both to chop and to burn; the number is its rating in those two groups.
constexpr int HARD = 2, SOFT = 3;

// One kind of wood, with the names of its trunk and of its planks. The views point at literals,
// and the builders copy the descriptions into strings of their own.
struct Timber {
    std::string_view trunk, trunk_description, planks, planks_description;
    int softness;
};

// A new row yields both a trunk and a planks node, so it needs the images that image_of names for
// both, and the trunk's "_top" image as well.
constexpr Timber TIMBERS[] = {
    {"default:tree", "Tree", "default:wood", "Wooden Planks", HARD},
    {"default:jungletree", "Jungle Tree", "default:junglewood", "Junglewood Planks", HARD},
    {"default:pine_tree", "Pine Tree", "default:pine_wood", "Pine Wood Planks", SOFT},
    {"default:acacia_tree", "Acacia Tree", "default:acacia_wood", "Acacia Wood Planks", HARD},
    {"default:aspen_tree", "Aspen Tree", "default:aspen_wood", "Aspen Wood Planks", SOFT},
};

struct Foliage {
    std::string_view name, description, sapling;
    // True where the foliage also has a "_simple" image. Rows that leave it out get false, as the
    // pine needles do.
    bool has_simple_tile = false;
};

constexpr Foliage FOLIAGES[] = {
    {"default:leaves", "Leaves", "default:sapling", true},
    {"default:jungleleaves", "Jungle Leaves", "default:junglesapling", true},
    {"default:pine_needles", "Pine Needles", "default:pine_sapling"},
    {"default:acacia_leaves", "Acacia Leaves", "default:acacia_sapling"},
    {"default:aspen_leaves", "Aspen Leaves", "default:aspen_sapling"},
};

NodeDefinition trunk(Core& core, const Timber& timber) {
    // The two cut ends share the ring image, and the sides take the trunk's plain one.
    const std::string rings = image_of(timber.trunk, "_top");
    return {
        .description = std::string(timber.trunk_description),
        .tiles = {rings, rings, image_of(timber.trunk)},
        .paramtype2 = ParamType2::facedir,
        .is_ground_content = false,
        .groups = {{"tree", 1},
                   {"choppy", timber.softness},
                   {"oddly_breakable_by_hand", 1},
                   {"flammable", timber.softness}},
        .sounds = node_sound_wood_defaults(),
        .on_place = std::bind_front(builtin::rotate_node, std::ref(core)),
    };
}

NodeDefinition planks(const Timber& timber) {
    // The place_param2 of 0 gives newly placed planks one fixed facing, while facedir still lets
    // them be turned later.
    return {
        .description = std::string(timber.planks_description),
        .tiles = {image_of(timber.planks)},
        .paramtype2 = ParamType2::facedir,
        .place_param2 = 0,
        .is_ground_content = false,
        .groups = {{"wood", 1},
                   {"choppy", timber.softness},
                   {"oddly_breakable_by_hand", 2},
                   {"flammable", timber.softness}},
        .sounds = node_sound_wood_defaults(),
    };
}

NodeDefinition leaves(Core& core, const Foliage& foliage) {
    // The "leafdecay" rating is the radius within which the decay rule looks for a trunk. With
    // max_items at 1 a leaf gives one thing: the sapling is tried first, at 1 in 20, and otherwise
    // the leaf itself drops. The order of the two entries matters, since the second has no rarity
    // and would always win if it came first.
    NodeDefinition node = {
        .description = std::string(foliage.description),
        .drawtype = DrawType::allfaces_optional,
        .tiles = {image_of(foliage.name)},
        .visual_scale = 1.3,
        .waving = 1,
        .paramtype = ParamType::light,
        .is_ground_content = false,
        .groups = {{"snappy", 3}, {"leafdecay", DECAY_RADIUS}, {"flammable", 2}, {"leaves", 1}},
        .drop = DropTable{.max_items = 1,
                          .items = {{.items = {std::string(foliage.sapling)}, .rarity = 20},
                                    {.items = {std::string(foliage.name)}}}},
        .sounds = node_sound_leaves_defaults(),
        .after_place_node =
            [&core](Cell cell, ObjectRef placer, ItemStack&, const PointedThing&) {
                after_place_leaves(core, cell, placer);
                return false;
            },
    };
    if (foliage.has_simple_tile) node.special_tiles = {image_of(foliage.name, "_simple")};
    return node;
}

NodeDefinition apple(Core& core) {
    // Apples decay like leaves, but "leafdecay_drop" makes the decay rule drop the apple itself,
    // where a leaf just vanishes.
    return {
        .description = "Apple",
        .drawtype = DrawType::plantlike,
        .tiles = {"default_apple.png"},
        .inventory_image = "default_apple.png",
        .paramtype = ParamType::light,
        .sunlight_propagates = true,
        .is_ground_content = false,
        .walkable = false,
        .selection_box = NodeBox::of(Box{-0.2, -0.5, -0.2, 0.2, 0, 0.2}),
        .groups = {{"fleshy", 3},
                   {"dig_immediate", 3},
                   {"flammable", 2},
                   {"leafdecay", DECAY_RADIUS},
                   {"leafdecay_drop", 1}},
        .sounds = node_sound_leaves_defaults(),
        .on_use = builtin::item_eat(core, 2),
        .after_place_node =
            [&core](Cell cell, ObjectRef placer, ItemStack&, const PointedThing&) {
                // Only a player's apple gets the mark. Unlike leaves, it is marked even when the
                // player sneaks.
                if (placer.is_player()) core.world.set_node(cell, "default:apple", PLACED);
                return false;
            },
    };
}

}  // namespace

// Marks leaves as placed by keeping the node and changing only its param2. Leaves set down while
// sneaking, or with no placer, keep their param2 and so can still decay if it is 0.
void after_place_leaves(Core& core, Cell cell, ObjectRef placer) {
    // The null test must come first, since the controls are read through the placer.
    if (!placer || placer.get_player_control().sneak) return;
    core.world.set_node(cell, core.world.get_node(cell).with_param2(PLACED));
}

// Trunks and leaves take the core because their callbacks use it later; planks have no callbacks
// and need only their row.
void load_tree_nodes(Core& core) {
    for (const Timber& timber : TIMBERS)
        core.items.register_node(timber.trunk, trunk(core, timber));
    for (const Timber& timber : TIMBERS) core.items.register_node(timber.planks, planks(timber));
    for (const Foliage& foliage : FOLIAGES) {
        core.items.register_node(foliage.name, leaves(core, foliage));
    }
    load_saplings(core);
    core.items.register_node("default:apple", apple(core));
}

}  // namespace tesselund::default_
