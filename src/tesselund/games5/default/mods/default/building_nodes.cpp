/*
 * Registers the ladders, glass, rail, brick, lamp and cloud, and has the fences registered along
 * the way. Kinds that come in two variants share a function that builds the definition, and the
 * differences are passed in as arguments. The single nodes are built by functions that return a
 * definition, which load_building_nodes() registers under its name. Nothing is kept here after
 * loading.
 */
#include "tesselund/games5/default/mods/default/assets.h"
#include "tesselund/games5/default/mods/default/default.h"
#include "tesselund/games5/default/mods/default/internal.h"

namespace tesselund::default_ {
namespace {

// Builds what both ladders have in common. The one image serves as tile, inventory picture and
// wielded picture.
NodeDefinition ladder(std::string description, const std::string& image, Groups groups,
                      NodeSounds sounds) {
    // Being climbable but not walkable lets a player move into the node and climb inside it. The
    // wallmounted param2 tells which wall the ladder hangs on, and the selection box of the same
    // type follows it.
    return {
        .description = std::move(description),
        .drawtype = DrawType::signlike,
        .tiles = {image},
        .inventory_image = image,
        .wield_image = image,
        .paramtype = ParamType::light,
        .paramtype2 = ParamType2::wallmounted,
        .sunlight_propagates = true,
        .is_ground_content = false,
        .walkable = false,
        .climbable = true,
        .selection_box = {.type = NodeBox::Type::wallmounted},
        .groups = std::move(groups),
        .sounds = std::move(sounds),
    };
}

void register_ladders(Items& items) {
    NodeDefinition wooden =
        ladder("Wooden Ladder", "default_ladder_wood.png",
               {{"choppy", 2}, {"oddly_breakable_by_hand", 3}, {"flammable", 2}},
               node_sound_wood_defaults());
    // Set after the shared part is built, because the steel ladder does not have it.
    wooden.legacy_wallmounted = true;
    items.register_node("default:ladder_wood", std::move(wooden));
    items.register_node("default:ladder_steel",
                        ladder("Steel Ladder", "default_ladder_steel.png", {{"cracky", 2}},
                               node_sound_stone_defaults()));
}

// `name` only yields the images: "default:glass" gives "default_glass.png" and
// "default_glass_detail.png". An empty `melt` means that the node names nothing to melt into.
NodeDefinition glass(std::string description, std::string_view name, Groups groups,
                     std::string melt = "") {
    return {
        .description = std::move(description),
        .drawtype = DrawType::glasslike_framed_optional,
        .tiles = {image_of(name), image_of(name, "_detail")},
        .paramtype = ParamType::light,
        .sunlight_propagates = true,
        .is_ground_content = false,
        .melt = std::move(melt),
        .groups = std::move(groups),
        .sounds = node_sound_glass_defaults(),
    };
}

void register_glass(Items& items) {
    const std::string clear = "default:glass", obsidian = "default:obsidian_glass";
    // The melting target and the "melt" group go together: plain glass has both and turns into
    // obsidian glass, which has neither.
    items.register_node(
        clear, glass("Glass", clear,
                     {{"cracky", 3}, {"oddly_breakable_by_hand", 3}, {"melt", 1500}}, obsidian));
    items.register_node(obsidian, glass("Obsidian Glass", obsidian, {{"cracky", 3}}));
}

// Needs the item registry for the number that raillike_group() gives to "rail"; rails connect to
// nodes with the same number in "connect_to_raillike".
NodeDefinition rail(Items& items) {
    // The box is a flat plate from -0.5 to -0.4375, a sixteenth of a node high. The divisor must
    // stay 16.0, since -7 / 16 in whole numbers is 0 and would make the box half a node high.
    return {
        .description = "Rail",
        .drawtype = DrawType::raillike,
        .tiles = {"default_rail.png", "default_rail_curved.png", "default_rail_t_junction.png",
                  "default_rail_crossing.png", "default_rail_diagonal.png",
                  "default_rail_diagonal_end.png"},
        .inventory_image = "default_rail.png",
        .wield_image = "default_rail.png",
        .paramtype = ParamType::light,
        .sunlight_propagates = true,
        .is_ground_content = false,
        .walkable = false,
        .selection_box = NodeBox::of(Box{-0.5, -0.5, -0.5, 0.5, -7 / 16.0, 0.5}),
        .groups = {{"dig_immediate", 2},
                   {"attached_node", 1},
                   {"connect_to_raillike", items.raillike_group("rail")}},
    };
}

// Although the node can be rotated, place_param2 fixes the rotation to 0, so bricks are laid alike
// whichever way the player faces.
NodeDefinition brick() {
    return {
        .description = "Brick Block",
        .tiles = {"default_brick.png"},
        .paramtype2 = ParamType2::facedir,
        .place_param2 = 0,
        .is_ground_content = false,
        .melt = "default:lava_source",
        .groups = {{"cracky", 3}, {"melt", 3500}},
        .sounds = node_sound_stone_defaults(),
    };
}

// The placed lamp and the "wield_light" group use the same LIGHT_MAX, so a change to one usually
// calls for a change to the other.
NodeDefinition mese_lamp() {
    return {
        .description = "Mese Lamp",
        .drawtype = DrawType::glasslike,
        .tiles = {"default_meselamp.png"},
        .paramtype = ParamType::light,
        .light_source = LIGHT_MAX,
        .sunlight_propagates = true,
        .is_ground_content = false,
        .groups = {{"cracky", 3},
                   {"oddly_breakable_by_hand", 3},
                   {"wield_light", LIGHT_MAX},
                   {"hot", 30}},
        .sounds = node_sound_glass_defaults(),
    };
}

// The creative list leaves a node out only if this group is exactly 1, so another value would make
// the cloud appear there.
NodeDefinition cloud() {
    return {
        .description = "Cloud",
        .tiles = {"default_cloud.png"},
        .is_ground_content = false,
        .groups = {{"not_in_creative_inventory", 1}},
        .sounds = node_sound_defaults(),
    };
}

}  // namespace

void load_building_nodes(Core& core) {
    Items& items = core.items;
    register_ladders(items);
    // The fences take the whole core, not just the item registry, and are registered by a function
    // of their own.
    load_fences(core);
    register_glass(items);
    items.register_node("default:rail", rail(items));
    items.register_node("default:brick", brick());
    items.register_node("default:meselamp", mese_lamp());
    items.register_node("default:cloud", cloud());
}

}  // namespace tesselund::default_
