// The definition of an item or node, filled with designated initialisers in the order given here.
#pragma once

#include <functional>
#include <optional>
#include <string>
#include <variant>
#include <vector>

#include "tesselund/platform/form.h"
#include "tesselund/platform/groups.h"
#include "tesselund/platform/metadata.h"
#include "tesselund/platform/tool.h"
#include "tesselund/platform/value.h"

namespace tesselund {

struct PointedThing {
    enum class Type { nothing, node, object };
    Type type = Type::nothing;
    // Of a node: its cell, and the neighbour on the side of the pointed face.
    Cell under, above;
    ObjectRef ref;

    static PointedThing node(Cell under, Cell above) { return {Type::node, under, above}; }
    static PointedThing object(ObjectRef ref) { return {Type::object, {}, {}, ref}; }
    bool is_node() const { return type == Type::node; }
};

enum class ItemType { none, node, craft, tool };
enum class DrawType {
    normal,
    airlike,
    liquid,
    flowingliquid,
    glasslike,
    glasslike_framed,
    glasslike_framed_optional,
    allfaces,
    allfaces_optional,
    torchlike,
    signlike,
    plantlike,
    firelike,
    fencelike,
    raillike,
    nodebox,
    mesh,
};
enum class ParamType { none, light };
enum class ParamType2 { none, facedir, wallmounted, leveled };
enum class LiquidType { none, source, flowing };

// Frames stacked vertically in one image.
struct TileAnimation {
    int aspect_w = 16, aspect_h = 16;
    double length = 1;
};

// .tiles = {"top.png", Tile::animated("flow.png", 0.8).with_backface_culling(false)}
struct Tile {
    Tile(std::string name) : name(std::move(name)) {}
    Tile(const char* name) : name(name) {}
    static Tile animated(std::string name, double length);
    Tile with_backface_culling(bool on) const;
    Tile with_tileable_vertical(bool on) const;

    std::string name;
    std::optional<TileAnimation> animation;
    std::optional<bool> backface_culling, tileable_vertical;
};

struct NodeBox {
    enum class Type { regular, fixed, wallmounted, leveled, connected };
    Type type = Type::regular;
    std::vector<Box> fixed;
    // The side box is given for a wall at -x.
    std::optional<Box> wall_top, wall_bottom, wall_side;
    // Front is -z, left is -x.
    std::vector<Box> connect_top, connect_bottom, connect_front, connect_left, connect_back,
        connect_right;

    static NodeBox of(std::vector<Box> boxes) { return {Type::fixed, std::move(boxes)}; }
    static NodeBox of(const Box& box) { return {Type::fixed, {box}}; }
};

struct Color {
    int a = 0, r = 0, g = 0, b = 0;
};

struct SoundSpec {
    std::string name;  // "" is silence.
    double gain = 1;

    bool operator==(const SoundSpec&) const = default;
};

struct NodeSounds {
    std::optional<SoundSpec> footstep, dig, dug, place;

    bool operator==(const NodeSounds&) const = default;
};

struct DropEntry {
    Texts items;
    // Granted with chance 1 in this.
    std::optional<int> rarity;
    // Tool names, or "~" and a part of one.
    std::optional<Texts> tools;
};

struct DropTable {
    std::optional<int> max_items;
    std::vector<DropEntry> items;
};

// The node itself, an item string, or a table.
using Drop = std::variant<std::monostate, std::string, DropTable>;

// The stack to leave in the player's hand; nothing leaves the hand as it is.
using NewStack = std::optional<ItemStack>;
using ItemCallback = std::function<NewStack(ItemStack, ObjectRef player, const PointedThing&)>;
using DropCallback = std::function<NewStack(ItemStack, ObjectRef dropper, Position)>;
using SecondaryUseCallback = std::function<NewStack(ItemStack, ObjectRef placer)>;
using NodePunchCallback =
    std::function<void(Cell, NodeRecord, ObjectRef puncher, const PointedThing&)>;
using NodeDigCallback = std::function<void(Cell, NodeRecord, ObjectRef digger)>;
// Gives what the node leaves behind, and removes the node itself if it is to go. A creature's
// explosion has no intensity.
using NodeBlastCallback = std::function<ItemList(Cell, std::optional<double> intensity)>;

// An `on_blast` that makes a node blast-proof.
ItemList withstand_blast(Cell, std::optional<double> intensity);

// One record serves all four types; the node fields mean nothing in the other three. The
// registration fills `stack_max` and absent callbacks from the default definition of the type.
struct ItemDefinition {
    std::string description;

    // Looks.
    DrawType drawtype = DrawType::normal;
    std::string mesh;
    std::vector<Tile> tiles, special_tiles;
    std::string inventory_image, wield_image;
    Vector wield_scale = {1, 1, 1};
    double visual_scale = 1;
    std::optional<int> waving;
    int alpha = 255;
    std::optional<bool> use_texture_alpha;
    Color post_effect_color;

    // In the hand.
    int stack_max = 0;
    std::optional<double> range;
    bool usable = false;
    bool liquids_pointable = false;
    std::optional<ToolCapabilities> tool_capabilities;
    std::optional<std::string> node_placement_prediction;

    // In the world.
    ParamType paramtype = ParamType::none;
    ParamType2 paramtype2 = ParamType2::none;
    std::optional<int> place_param2;
    std::optional<int> leveled;
    int light_source = 0;
    bool sunlight_propagates = false;
    bool is_ground_content = true;
    bool walkable = true;
    bool pointable = true;
    bool diggable = true;
    bool climbable = false;
    bool buildable_to = false;
    bool floodable = false;
    int drowning = 0;
    int damage_per_second = 0;

    // As a liquid, and in heat and cold.
    LiquidType liquidtype = LiquidType::none;
    std::string liquid_alternative_flowing, liquid_alternative_source;
    int liquid_viscosity = 0;
    std::optional<bool> liquid_renewable;
    std::optional<int> liquid_range;
    std::string melt, freeze;

    // Shape.
    std::optional<NodeBox> node_box;
    NodeBox selection_box;
    std::optional<NodeBox> collision_box;
    Texts connects_to, connect_sides;

    bool legacy_facedir_simple = false;
    bool legacy_wallmounted = false;
    std::optional<bool> legacy_mineral;

    Groups groups;
    Drop drop;
    std::optional<NodeSounds> sounds;
    // A record of the data fields that modules add for themselves and each other.
    Value extra;

    ItemCallback on_place;
    ItemCallback on_use;
    SecondaryUseCallback on_secondary_use;
    DropCallback on_drop;
    std::function<NewStack(ItemStack, ObjectRef digger, NodeRecord, const DigParams&)> after_use;

    std::function<void(Cell)> on_construct;
    std::function<void(Cell)> on_destruct;
    std::function<void(Cell, NodeRecord old_node)> after_destruct;
    // True keeps the item in the stack.
    std::function<bool(Cell, ObjectRef placer, ItemStack&, const PointedThing&)> after_place_node;
    std::function<bool(Cell, ObjectRef digger)> can_dig;
    NodePunchCallback on_punch;
    std::function<NewStack(Cell, NodeRecord, ObjectRef clicker, ItemStack, const PointedThing&)>
        on_rightclick;
    NodeDigCallback on_dig;
    std::function<void(Cell, NodeRecord, const Metadata& old_metadata, ObjectRef digger)>
        after_dig_node;
    // True runs the timer again with the same period.
    std::function<bool(Cell, double elapsed)> on_timer;
    std::function<void(Cell, std::string_view formname, const Fields&, ObjectRef sender)>
        on_receive_fields;
    std::function<int(Cell, const InventoryMove&)> allow_metadata_inventory_move;
    std::function<int(Cell, const InventoryTransfer&)> allow_metadata_inventory_put;
    std::function<int(Cell, const InventoryTransfer&)> allow_metadata_inventory_take;
    std::function<void(Cell, const InventoryMove&)> on_metadata_inventory_move;
    std::function<void(Cell, const InventoryTransfer&)> on_metadata_inventory_put;
    std::function<void(Cell, const InventoryTransfer&)> on_metadata_inventory_take;
    NodeBlastCallback on_blast;
    std::function<void(Cell)> on_burn;

    // Set by the registration.
    ItemType type = ItemType::none;
    std::string name, mod_origin;
};

}  // namespace tesselund
