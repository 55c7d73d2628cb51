// The base module: the world's nodes, tools and recipes, and what other modules build with.
// Trees are in trees.h, and what the map generators are given in mapgen.h.
#pragma once

#include <cstdint>
#include <functional>
#include <map>
#include <optional>
#include <string>
#include <string_view>

#include "tesselund/platform/core.h"

namespace tesselund::default_ {

Module module();

// The strongest light that a node gives, and the light of a cell in the full sun.
inline constexpr int LIGHT_MAX = 14;
inline constexpr int LIGHT_SUN = 15;
// A param2 from this up marks a node that a spring placed.
inline constexpr int SPRING_PARAM2 = 128;

struct PlayerModel {
    double animation_speed = 30;
    Texts textures;
    // A player who takes on the model plays "stand".
    std::map<std::string, FrameRange, std::less<>> animations;
};

// The module's table: core.modules.get<default_::Default>()
struct Default {
    // Whether heat and humidity govern growth. Fixed when the module loads.
    bool weather = false;

    // The periodic rules look these up at each run, so a later module may replace them. The two
    // growers answer whether the plant grew.
    std::function<void(Cell, NodeRecord)> cool_lava;
    std::function<bool(Cell, NodeRecord)> grow_cactus, grow_papyrus;

    std::map<std::string, PlayerModel, std::less<>> registered_player_models;

    // Kept here by other modules: the first by the snow, the two others by the underground trail.
    std::optional<double> time_speed;
    std::function<void(Cell, int facedir, int length)> make_nyancat;
    std::function<void(Cell minp, Cell maxp, std::uint32_t seed)> generate_nyancats;
};

// Sound sets. Each fills in the entries that the caller left out.

NodeSounds node_sound_defaults(NodeSounds sounds = {});
NodeSounds node_sound_stone_defaults(NodeSounds sounds = {});
NodeSounds node_sound_dirt_defaults(NodeSounds sounds = {});
NodeSounds node_sound_sand_defaults(NodeSounds sounds = {});
NodeSounds node_sound_gravel_defaults(NodeSounds sounds = {});
NodeSounds node_sound_wood_defaults(NodeSounds sounds = {});
NodeSounds node_sound_leaves_defaults(NodeSounds sounds = {});
NodeSounds node_sound_glass_defaults(NodeSounds sounds = {});

// Pieces of forms.

// The theme: a form's background, its background image, and the colours of its slots.
Form gui_bg();
Form gui_bg_img();
Form gui_slots();
// The backgrounds of the eight hotbar slots, from that place on.
Form get_hotbar_bg(double x, double y);
// How most forms begin: their size, and then the whole theme.
Form themed_form(XY size);
// The player's list "main": the hotbar row at height `y`, and the three other rows under it.
Form player_main_list(double y);

// Nodes that hold items.

// Appends the stacks of the node's list, in slot order and without the gaps.
void get_inventory_drops(Core& core, Cell cell, std::string_view listname, ItemList& drops);
// What a blast does to a container: removes the node, and gives what its lists held and its item.
ItemList burst_container(Core& core, Cell cell, const Texts& listnames, std::string_view item);

// A node with 16 slots, open to all, that takes only the items of one group.
struct Shelf {
    std::string listname;
    std::string group;
    // What the log calls it.
    std::string noun;
};
// Gives the definition the shelf's form and callbacks, and registers it.
void register_shelf(Core& core, std::string_view name, const Shelf& shelf, NodeDefinition node);

// Building.

struct FenceDefinition {
    std::string texture;
    // The recipe's ingredient.
    std::string material;
    // What it leaves unset is filled in as for any fence.
    NodeDefinition node;
    // Stands in for the node's field, whose own default is the opposite.
    bool is_ground_content = false;
};
void register_fence(Core& core, std::string_view name, FenceDefinition fence);

// Digs the node above when it has the same name, and so brings a column down.
void dig_up(Core& core, Cell cell, NodeRecord node, ObjectRef digger);
// Keeps placed leaves from decaying, unless the placer sneaks.
void after_place_leaves(Core& core, Cell cell, ObjectRef placer);
// Asks the protection test at the box's corners and at points at most `interval` apart between
// them. An inverted box is logged, and counts as protected.
bool intersects_protection(Core& core, Area box, std::string_view player_name, int interval);

// How players look.

void player_register_model(Core& core, std::string_view name, PlayerModel model);
// Also gives the player the model's own textures. An unknown model makes the player a flat sprite.
void player_set_model(Core& core, ObjectRef player, std::string_view model_name);
void player_set_textures(ObjectRef player, Texts textures);

}  // namespace tesselund::default_
