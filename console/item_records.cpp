/*
 * Turns an item definition into a record of named values. Small functions build the nested parts,
 * such as tiles, boxes, drops and tools, and give a default Value for an optional part that is not
 * set. The item's own fields are joined with its extra ones, and then with its node fields: all of
 * them for a node, and for other items those that differ from an untouched node definition.
 */
#include "console/records.h"

namespace tesselund::console {
namespace {

// The names in these tables stand in the order of their enums, since a name is found by its
// enumerator's position. A new enumerator needs its name at the same place.
constexpr std::string_view ITEM_TYPES[] = {"none", "node", "craft", "tool"};
constexpr std::string_view DRAW_TYPES[] = {"normal",
                                           "airlike",
                                           "liquid",
                                           "flowingliquid",
                                           "glasslike",
                                           "glasslike_framed",
                                           "glasslike_framed_optional",
                                           "allfaces",
                                           "allfaces_optional",
                                           "torchlike",
                                           "signlike",
                                           "plantlike",
                                           "firelike",
                                           "fencelike",
                                           "raillike",
                                           "nodebox",
                                           "mesh"};
constexpr std::string_view PARAM_TYPES[] = {"none", "light"};
constexpr std::string_view PARAM2_TYPES[] = {"none", "facedir", "wallmounted", "leveled"};
constexpr std::string_view LIQUID_TYPES[] = {"none", "source", "flowing"};
constexpr std::string_view BOX_TYPES[] = {"regular", "fixed", "wallmounted", "leveled",
                                          "connected"};

// Compares the count alone, with mesh as the last enumerator. A name left out stops the build, but
// two names that swapped places would pass, so the order has to be kept by hand.
static_assert(std::size(DRAW_TYPES) == std::size_t(DrawType::mesh) + 1);

// A tile that is only a texture is that text.
Value tile_record(const Tile& tile) {
    Value record = Value::record({{"name", tile.name},
                                  {"backface_culling", tile.backface_culling},
                                  {"tileable_vertical", tile.tileable_vertical}});
    // An animated tile gets a nested record, so its timing and frame shape are not lost in the
    // short form below.
    if (tile.animation) {
        record.set("animation", Value::record({{"type", "vertical_frames"},
                                               {"aspect_w", tile.animation->aspect_w},
                                               {"aspect_h", tile.animation->aspect_h},
                                               {"length", tile.animation->length}}));
    }
    // The short form depends on exactly one field being left in the record, so a field added above
    // has a say in which tiles are written as bare text.
    return record.fields().size() == 1 ? tile.name : record;
}

// The order is kept, since a tile's place in the list is all that tells it from the others.
// Without tiles the result is a default Value.
Value tile_list(const std::vector<Tile>& tiles) {
    Value list;
    for (const Tile& tile : tiles) list.push(tile_record(tile));
    return list;
}

Value box_record(const std::optional<NodeBox>& box) {
    // A box that is not set differs from a set one without any parts: the first gives a default
    // Value, the second still goes through the record below with its type.
    if (!box) return {};
    return Value::record({
        {"type", name_of(box->type, BOX_TYPES)},
        {"fixed", unless_empty(box->fixed)},
        {"wall_top", box->wall_top},
        {"wall_bottom", box->wall_bottom},
        {"wall_side", box->wall_side},
        {"connect_top", unless_empty(box->connect_top)},
        {"connect_bottom", unless_empty(box->connect_bottom)},
        {"connect_front", unless_empty(box->connect_front)},
        {"connect_left", unless_empty(box->connect_left)},
        {"connect_back", unless_empty(box->connect_back)},
        {"connect_right", unless_empty(box->connect_right)},
    });
}

// Two levels may be unset: the whole set of sounds, or a single sound in it. Either gives a
// default Value at its own level, so a node with just a footstep sound still gets a record.
Value sounds_record(const std::optional<NodeSounds>& sounds) {
    if (!sounds) return {};
    const auto record = [](const std::optional<SoundSpec>& sound) {
        return sound ? Value::record({{"name", sound->name}, {"gain", sound->gain}}) : Value();
    };
    return Value::record({{"footstep", record(sounds->footstep)},
                          {"dig", record(sounds->dig)},
                          {"dug", record(sounds->dug)},
                          {"place", record(sounds->place)}});
}

Value drop_record(const Drop& drop) {
    // A drop is either one item string, written as that text, or a table, written as a record.
    // Whatever else the variant may hold falls through both tests and gives a default Value.
    if (const auto* itemstring = std::get_if<std::string>(&drop)) return *itemstring;
    const auto* table = std::get_if<DropTable>(&drop);
    if (!table) return {};
    Value entries;
    // The entries keep the order of the table, and stay a default Value when it has none.
    for (const DropEntry& entry : table->items) {
        entries.push(Value::record(
            {{"items", entry.items}, {"rarity", entry.rarity}, {"tools", entry.tools}}));
    }
    return Value::record({{"max_items", table->max_items}, {"items", entries}});
}

Value tool_record(const std::optional<ToolCapabilities>& tool) {
    if (!tool) return {};
    // Begins as a record rather than a default Value, so that a tool without group capabilities
    // still yields a record here. The times below begin in the same way.
    Value groupcaps = Value::record();
    for (const auto& [group, capability] : tool->groupcaps) {
        Value times = Value::record();
        // Fields are named by text, so the rating becomes a name: rating 3 with 0.5 seconds is
        // written as "3" with the value 0.5.
        for (const auto& [rating, seconds] : capability.times) times.set(to_text(rating), seconds);
        groupcaps.set(group, Value::record({{"times", times},
                                            {"uses", capability.uses},
                                            {"maxlevel", capability.maxlevel}}));
    }
    return Value::record({{"full_punch_interval", tool->full_punch_interval},
                          {"max_drop_level", tool->max_drop_level},
                          {"groupcaps", groupcaps},
                          {"damage_groups", record_of(tool->damage_groups)}});
}

// Serves both for a real definition and for an untouched one that it is compared with, so the
// result must depend on the argument alone. A field added here takes part in that comparison by
// its name, with no further change.
Value node_fields(const NodeDefinition& node) {
    // The four channels form one nested value, so for items that are not nodes a change in one
    // channel brings out all four.
    const Color& color = node.post_effect_color;
    return Value::record({
        {"drawtype", name_of(node.drawtype, DRAW_TYPES)},
        {"mesh", unless_empty(node.mesh)},
        {"tiles", tile_list(node.tiles)},
        {"special_tiles", tile_list(node.special_tiles)},
        {"visual_scale", node.visual_scale},
        {"waving", node.waving},
        {"alpha", node.alpha},
        {"use_texture_alpha", node.use_texture_alpha},
        {"post_effect_color",
         Value::record({{"a", color.a}, {"r", color.r}, {"g", color.g}, {"b", color.b}})},
        {"usable", node.usable},
        {"paramtype", name_of(node.paramtype, PARAM_TYPES)},
        {"paramtype2", name_of(node.paramtype2, PARAM2_TYPES)},
        {"place_param2", node.place_param2},
        {"leveled", node.leveled},
        {"light_source", node.light_source},
        {"sunlight_propagates", node.sunlight_propagates},
        {"is_ground_content", node.is_ground_content},
        {"walkable", node.walkable},
        {"pointable", node.pointable},
        {"diggable", node.diggable},
        {"climbable", node.climbable},
        {"buildable_to", node.buildable_to},
        {"floodable", node.floodable},
        {"drowning", node.drowning},
        {"damage_per_second", node.damage_per_second},
        {"liquidtype", name_of(node.liquidtype, LIQUID_TYPES)},
        {"liquid_alternative_flowing", node.liquid_alternative_flowing},
        {"liquid_alternative_source", node.liquid_alternative_source},
        {"liquid_viscosity", node.liquid_viscosity},
        {"liquid_renewable", node.liquid_renewable},
        {"liquid_range", node.liquid_range},
        {"melt", unless_empty(node.melt)},
        {"freeze", unless_empty(node.freeze)},
        {"node_box", box_record(node.node_box)},
        {"selection_box", box_record(node.selection_box)},
        {"collision_box", box_record(node.collision_box)},
        {"connects_to", unless_empty(node.connects_to)},
        {"connect_sides", unless_empty(node.connect_sides)},
        {"legacy_facedir_simple", node.legacy_facedir_simple},
        {"legacy_wallmounted", node.legacy_wallmounted},
        {"legacy_mineral", node.legacy_mineral},
    });
}

}  // namespace

Value record_of(const ItemDefinition& item) {
    const Value item_fields = Value::record({
        {"name", item.name},
        {"type", name_of(item.type, ITEM_TYPES)},
        {"mod_origin", item.mod_origin},
        {"description", item.description},
        {"inventory_image", item.inventory_image},
        {"wield_image", item.wield_image},
        {"wield_scale", item.wield_scale},
        {"stack_max", item.stack_max},
        {"range", item.range},
        {"liquids_pointable", item.liquids_pointable},
        {"tool_capabilities", tool_record(item.tool_capabilities)},
        {"node_placement_prediction", item.node_placement_prediction},
        {"groups", record_of(item.groups)},
        {"drop", drop_record(item.drop)},
        {"sounds", sounds_record(item.sounds)},
    });
    // The extra fields are joined in before the two ways part, so that nodes and other items both
    // carry them.
    const Value record = merged(item.extra, item_fields);
    // A node shows its fields even where they have their default values, because they all describe
    // how it behaves.
    if (item.type == ItemType::node) return merged(record, node_fields(item));

    // Node fields mean nothing here, and show only where the registration gave them.
    const Value given = node_fields(item), unset = node_fields({});
    Value differing;
    for (const Value::Field& field : given.fields()) {
        // Values are compared whole, by field name. A craft item whose light_source alone was
        // changed shows light_source and no other node field, and a field that was given its
        // default value does not show.
        if (field.value != unset[field.name]) differing.set(field.name, field.value);
    }
    // For an item without any such difference, a default Value is joined in.
    return merged(record, differing);
}

}  // namespace tesselund::console
