/*
 * Lists the doors, trapdoors and fence gates that the module itself provides. Each load function
 * fills in definitions, with images, groups, sounds and recipes, and passes them to the matching
 * register function, which builds the nodes. The helpers keep the wooden ratings, the recipe grids
 * and the glass doors' names consistent.
 */
#include "tesselund/games5/default/mods/default/default.h"
#include "tesselund/games5/default/mods/doors/doors.h"
#include "tesselund/games5/default/mods/doors/internal.h"

namespace tesselund::doors {
namespace {

// `wood` is the stem of three names. For "pine_wood" they are the gate "doors:gate_pine_wood", the
// texture "default_pine_wood.png" and the material "default:pine_wood", so a row works only if
// that image and that node exist. `words` is for the description alone.
struct Gate {
    std::string_view wood, words;
    // The rating in both "choppy" and "flammable".
    int softness;
};

constexpr Gate GATES[] = {
    {"wood", "Wooden", 2},    {"acacia_wood", "Acacia", 2}, {"junglewood", "Junglewood", 2},
    {"pine_wood", "Pine", 3}, {"aspen_wood", "Aspen", 3},
};

// The default of 2 serves the wooden door and trapdoor; gates pass the rating of their own wood.
Groups wooden(int softness = 2) {
    return {{"choppy", softness}, {"oddly_breakable_by_hand", 2}, {"flammable", softness}};
}

// The outer list is the rows and the inner one the columns. For 3 and 2 it gives three rows of
// two, so a door costs six of the item.
std::vector<Texts> rows_of(const std::string& item, int rows, int columns) {
    return std::vector<Texts>(rows, Texts(columns, item));
}

// `glass` names the item, both images and the material. With "obsidian_glass" the item is
// "door_obsidian_glass" and the recipe takes six "default:obsidian_glass".
void register_glass_door(Core& core, std::string_view glass, std::string description,
                         Groups groups) {
    register_(core, concat("door_", glass),
              {.node = {.description = std::move(description),
                        .tiles = {concat("doors_door_", glass, ".png")},
                        .inventory_image = concat("doors_item_", glass, ".png"),
                        .groups = std::move(groups),
                        .sounds = default_::node_sound_glass_defaults()},
               .recipe = rows_of(concat("default:", glass), 3, 2),
               .sound_open = "doors_glass_door_open",
               .sound_close = "doors_glass_door_close"});
}

}  // namespace

void load_doors(Core& core) {
    // The recipe goes by group, so planks of different woods can be mixed. No sounds are given
    // here, which leaves DoorDefinition's own values in force.
    register_(core, "door_wood",
              {.node = {.description = "Wooden Door",
                        .tiles = {Tile("doors_door_wood.png").with_backface_culling(true)},
                        .inventory_image = "doors_item_wood.png",
                        .groups = wooden()},
               .recipe = rows_of("group:wood", 3, 2)});
    // With `protected_` set, placing the door also locks it for its placer.
    register_(core, "door_steel",
              {.node = {.description = "Steel Door",
                        .tiles = {Tile("doors_door_steel.png").with_backface_culling(true)},
                        .inventory_image = "doors_item_steel.png",
                        .groups = {{"cracky", 1}, {"level", 2}},
                        .sounds = default_::node_sound_stone_defaults()},
               .recipe = rows_of("default:steel_ingot", 3, 2),
               .sound_open = "doors_steel_door_open",
               .sound_close = "doors_steel_door_close",
               .protected_ = true});
    register_glass_door(core, "glass", "Glass Door",
                        {{"cracky", 3}, {"oddly_breakable_by_hand", 3}});
    register_glass_door(core, "obsidian_glass", "Obsidian Glass Door", {{"cracky", 3}});
}

void load_trapdoors(Core& core) {
    // The "door" group is added by hand here, whereas upright doors receive it when they are
    // registered.
    register_trapdoor(core, "trapdoor",
                      {.node = {.description = "Trapdoor",
                                .inventory_image = "doors_trapdoor.png",
                                .wield_image = "doors_trapdoor.png",
                                .groups = wooden().with({{"door", 1}})},
                       .tile_front = "doors_trapdoor.png",
                       .tile_side = "doors_trapdoor_side.png"});
    register_trapdoor(core, "trapdoor_steel",
                      {.node = {.description = "Steel Trapdoor",
                                .inventory_image = "doors_trapdoor_steel.png",
                                .wield_image = "doors_trapdoor_steel.png",
                                .groups = {{"cracky", 1}, {"level", 2}, {"door", 1}},
                                .sounds = default_::node_sound_stone_defaults()},
                       .tile_front = "doors_trapdoor_steel.png",
                       .tile_side = "doors_trapdoor_steel_side.png",
                       .sound_open = "doors_steel_door_open",
                       .sound_close = "doors_steel_door_close",
                       .protected_ = true});

    const Texts planks(3, "group:wood");
    // Two rows of three planks give two trapdoors.
    core.crafts.register_shaped("doors:trapdoor 2", {planks, planks, {"", "", ""}});
    // Four ingots in a square give a single steel trapdoor.
    core.crafts.register_shaped("doors:trapdoor_steel", rows_of("default:steel_ingot", 2, 2));
}

void load_fencegates(Core& core) {
    for (const Gate& gate : GATES) {
        // Gates are registered under a name that already has its "doors:" prefix, while the doors
        // and trapdoors above pass bare names.
        register_fencegate(core, concat("doors:gate_", gate.wood),
                           {.description = concat(gate.words, " Fence Gate"),
                            .texture = concat("default_", gate.wood, ".png"),
                            .material = concat("default:", gate.wood),
                            .groups = wooden(gate.softness)});
    }
}

}  // namespace tesselund::doors
