/*
 * Registers the torch: a wall-mounted node that is not walkable, described by one definition and
 * handed to the item registry.
 */
#include "tesselund/games5/default/mods/default/default.h"
#include "tesselund/games5/default/mods/default/internal.h"

namespace tesselund::default_ {

void load_torch(Core& core) {
    // One step below the maximum. The placed node's light_source and the "wield_light" rating both
    // take it, so the two stay equal.
    constexpr int light = LIGHT_MAX - 1;
    constexpr double flicker_seconds = 3.0;
    // The tiles run floor, ceiling, wall. Each selection box hugs the face the torch hangs on: the
    // side box spans x from -0.5 to -0.2, the top box reaches up to 0.5 and the bottom box down to
    // -0.5.
    NodeDefinition torch = {
        .description = "Torch",
        .drawtype = DrawType::torchlike,
        .tiles = {Tile::animated("default_torch_on_floor_animated.png", flicker_seconds),
                  Tile::animated("default_torch_on_ceiling_animated.png", flicker_seconds),
                  Tile::animated("default_torch_animated.png", flicker_seconds)},
        .inventory_image = "default_torch_on_floor.png",
        .wield_image = "default_torch_on_floor.png",
        .paramtype = ParamType::light,
        .paramtype2 = ParamType2::wallmounted,
        .light_source = light,
        .sunlight_propagates = true,
        .is_ground_content = false,
        .walkable = false,
        .selection_box = {.type = NodeBox::Type::wallmounted,
                          .wall_top = Box{-0.1, -0.1, -0.1, 0.1, 0.5, 0.1},
                          .wall_bottom = Box{-0.1, -0.5, -0.1, 0.1, 0.1, 0.1},
                          .wall_side = Box{-0.5, -0.3, -0.1, -0.2, 0.3, 0.1}},
        .legacy_wallmounted = true,
        .groups = {{"choppy", 2},
                   {"dig_immediate", 3},
                   {"flammable", 1},
                   {"attached_node", 1},
                   {"hot", 39},
                   {"wield_light", light},
                   {"drop_by_liquid", 1}},
        .sounds = node_sound_defaults(),
    };
    // The definition is moved into the registry, so it must not be read after this call.
    core.items.register_node("default:torch", std::move(torch));
}

}  // namespace tesselund::default_
