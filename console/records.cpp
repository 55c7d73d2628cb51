/*
 * Turns the game's definitions into plain Value records, with each `record_of` overload listing
 * its fields by hand. Small helpers do what is more than a copy: enumerators become texts,
 * optional noise and schematics become nested records, and empty texts or lists become an empty
 * Value, which stands for an absent field. A field added to a definition shows up only when it is
 * also listed here.
 */
#include "console/records.h"

namespace tesselund::console {
namespace {

// This table and the four below are indexed by the enumerator's number through `name_of`, so each
// must keep the order of its enum, and a new enumerator needs its text at the same place. Here
// number 2 gives "cube".
constexpr std::string_view VISUALS[] = {"sprite", "upright_sprite", "cube", "mesh", "wielditem"};
constexpr std::string_view CRAFT_TYPES[] = {"shaped", "shapeless", "cooking", "fuel", "toolrepair"};
constexpr std::string_view ORE_TYPES[] = {"scatter", "blob"};
constexpr std::string_view DECORATION_TYPES[] = {"simple", "schematic"};
// The first text is empty on purpose: `unless_empty` then drops the field for the enumerator
// numbered 0, while number 1 gives "90".
constexpr std::string_view ROTATIONS[] = {"", "90", "180", "270", "random"};

Value pair_record(XY pair) {
    return Value::record({{"x", pair.x}, {"y", pair.y}});
}

// Rows when shaped, a list when shapeless, and one name for cooking and fuel.
Value ingredients(const CraftRecipe& craft) {
    // The recipe is held as rows for every craft type, but types other than shaped use the first
    // row alone. A shapeless {{"a", "b"}} gives the list "a", "b", and a cooking {{"a"}} gives the
    // text "a". No rows at all give an empty Value.
    if (craft.recipe.empty()) return {};
    if (craft.type == CraftType::shaped) return craft.recipe;
    const Texts& row = craft.recipe.front();
    // An empty row is given as a list whatever the type, because `front` needs an element.
    return craft.type == CraftType::shapeless || row.empty() ? Value(row) : Value(row.front());
}

Value noise_record(const std::optional<NoiseParams>& noise) {
    // Noise that is not set leaves the whole field out, instead of a record of zeros.
    if (!noise) return {};
    return Value::record({{"offset", noise->offset},
                          {"scale", noise->scale},
                          {"spread", noise->spread},
                          {"seed", noise->seed},
                          {"octaves", noise->octaves},
                          {"persist", noise->persist}});
}

Value schematic_record(const DecorationDefinition& decoration) {
    // A path is passed on as it stands; the file is not opened, so its size and cells do not
    // appear.
    if (const auto* path = std::get_if<std::string>(&decoration.schematic)) return *path;
    const auto* schematic = std::get_if<Schematic>(&decoration.schematic);
    // A decoration that holds neither a path nor a schematic has no such field.
    if (!schematic) return {};
    // Begun as a list, so that a schematic without cells still shows an empty `data`. The cells
    // follow in their stored order, without positions of their own.
    Value data = Value::list();
    for (const SchematicCell& cell : schematic->data) {
        data.push(Value::record({{"name", cell.name},
                                 {"prob", cell.prob},
                                 {"param2", cell.param2},
                                 {"force_place", cell.force_place}}));
    }
    return Value::record({{"size", Position(schematic->size)}, {"data", data}});
}

}  // namespace

// Of these fields only `mesh` goes through `unless_empty`. An empty `textures` is passed on as an
// empty list, and false or 0 are passed on as values.
Value record_of(const ObjectProperties& properties) {
    return Value::record({
        {"hp_max", properties.hp_max},
        {"physical", properties.physical},
        {"collide_with_objects", properties.collide_with_objects},
        {"collisionbox", properties.collisionbox},
        {"visual", name_of(properties.visual, VISUALS)},
        {"visual_size", pair_record(properties.visual_size)},
        {"mesh", unless_empty(properties.mesh)},
        {"textures", properties.textures},
        {"spritediv", pair_record(properties.spritediv)},
        {"initial_sprite_basepos", pair_record(properties.initial_sprite_basepos)},
        {"is_visible", properties.is_visible},
        {"makes_footstep_sound", properties.makes_footstep_sound},
        {"stepheight", properties.stepheight},
        {"automatic_rotate", properties.automatic_rotate},
    });
}

// The properties are also among the entity's own fields, but for those that a field overrides.
Value record_of(const EntityDefinition& entity) {
    // In each merge the later record wins. If the initial hp_max is 10 and the entity has its own
    // field hp_max of 5, the top level shows 5 while `initial_properties` still shows 10. The last
    // merge makes `name`, `mod_origin` and `initial_properties` win over fields of the same names.
    const Value properties = record_of(entity.initial_properties);
    return merged(merged(properties, entity.fields),
                  Value::record({{"name", entity.name},
                                 {"mod_origin", entity.mod_origin},
                                 {"initial_properties", properties}}));
}

Value record_of(const CraftRecipe& craft) {
    // Begun as an empty Value and not as a list, unlike the cells of a schematic, so a recipe
    // without replacements lacks the field.
    Value replacements;
    for (const Replacement& pair : craft.replacements) {
        // The place in the pair carries the meaning: first the item used, then what is left of it.
        replacements.push(Value::list({pair.used, pair.left}));
    }
    // All craft types share this one list of fields; `cooktime` and `burntime` are passed on
    // whatever the type, so a reader must look at `type` first.
    return Value::record({
        {"type", name_of(craft.type, CRAFT_TYPES)},
        {"output", unless_empty(craft.output)},
        {"recipe", ingredients(craft)},
        {"cooktime", craft.cooktime},
        {"burntime", craft.burntime},
        {"replacements", replacements},
        {"additional_wear", craft.additional_wear},
        {"mod_origin", craft.mod_origin},
        {"from", craft.from},
    });
}

// An empty `label` or `neighbors` is left out, but `nodenames` is passed on even when it is empty.
Value record_of(const AbmDefinition& rule) {
    return Value::record({
        {"label", unless_empty(rule.label)},
        {"nodenames", rule.nodenames},
        {"neighbors", unless_empty(rule.neighbors)},
        {"neighbors_range", rule.neighbors_range},
        {"interval", rule.interval},
        {"chance", rule.chance},
        {"catch_up", rule.catch_up},
        {"mod_origin", rule.mod_origin},
    });
}

Value record_of(const LbmDefinition& rule) {
    return Value::record(
        {{"name", rule.name}, {"nodenames", rule.nodenames}, {"mod_origin", rule.mod_origin}});
}

// The fields do not depend on `ore_type`: the cluster numbers and the threshold are passed on for
// scatter and blob alike, and `noise_params` appears wherever noise is set.
Value record_of(const OreDefinition& ore) {
    return Value::record({
        {"ore_type", name_of(ore.ore_type, ORE_TYPES)},
        {"ore", ore.ore},
        {"ore_param2", ore.ore_param2},
        {"wherein", ore.wherein},
        {"clust_scarcity", ore.clust_scarcity},
        {"clust_num_ores", ore.clust_num_ores},
        {"clust_size", ore.clust_size},
        {"y_min", ore.y_min},
        {"y_max", ore.y_max},
        {"flags", unless_empty(ore.flags)},
        {"noise_threshold", ore.noise_threshold},
        {"noise_params", noise_record(ore.noise_params)},
        {"mod_origin", ore.mod_origin},
    });
}

// Node names that the biome leaves empty are dropped, but the depths are passed on independently
// of them, so `depth_top` can appear without `node_top`.
Value record_of(const BiomeDefinition& biome) {
    return Value::record({
        {"name", biome.name},
        {"node_dust", unless_empty(biome.node_dust)},
        {"node_top", unless_empty(biome.node_top)},
        {"depth_top", biome.depth_top},
        {"node_filler", unless_empty(biome.node_filler)},
        {"depth_filler", biome.depth_filler},
        {"node_stone", unless_empty(biome.node_stone)},
        {"node_water_top", unless_empty(biome.node_water_top)},
        {"depth_water_top", biome.depth_water_top},
        {"node_river_water", unless_empty(biome.node_river_water)},
        {"node_riverbed", unless_empty(biome.node_riverbed)},
        {"depth_riverbed", biome.depth_riverbed},
        {"y_min", biome.y_min},
        {"y_max", biome.y_max},
        {"heat_point", biome.heat_point},
        {"humidity_point", biome.humidity_point},
        {"mod_origin", biome.mod_origin},
    });
}

// Simple and schematic decorations share one list. What a kind does not use drops out by being
// empty: `decoration` through `unless_empty`, `schematic` through `schematic_record`. `rotation`
// is turned into its text first and dropped if that is empty.
Value record_of(const DecorationDefinition& decoration) {
    return Value::record({
        {"deco_type", name_of(decoration.deco_type, DECORATION_TYPES)},
        {"place_on", decoration.place_on},
        {"sidelen", decoration.sidelen},
        {"noise_params", noise_record(decoration.noise_params)},
        {"fill_ratio", decoration.fill_ratio},
        {"biomes", unless_empty(decoration.biomes)},
        {"y_min", decoration.y_min},
        {"y_max", decoration.y_max},
        {"decoration", unless_empty(decoration.decoration)},
        {"height", decoration.height},
        {"height_max", decoration.height_max},
        {"spawn_by", unless_empty(decoration.spawn_by)},
        {"num_spawn_by", decoration.num_spawn_by},
        {"schematic", schematic_record(decoration)},
        {"flags", unless_empty(decoration.flags)},
        {"rotation", unless_empty(name_of(decoration.rotation, ROTATIONS))},
        {"mod_origin", decoration.mod_origin},
    });
}

// Both lists of dependencies are passed on even when empty, so a module without any can be told by
// its empty lists; only `replaces` is dropped.
Value record_of(const Module& module) {
    return Value::record({
        {"name", module.name},
        {"folder", module.folder_name()},
        {"path", module.folder_path()},
        {"depends", module.depends},
        {"optional_depends", module.optional_depends},
        {"replaces", unless_empty(module.replaces)},
    });
}

}  // namespace tesselund::console
