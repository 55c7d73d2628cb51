/*
 * Registers water and lava, each as a source node and a flowing node. A shared definition holds
 * what both forms have in common; register_liquid completes it and passes a copy each to source_of
 * and flow_of. Those set the drawing and the liquid type, and in_phase then lays the form's own
 * text, freezing result and groups on top.
 */
#include "tesselund/games5/default/mods/default/assets.h"
#include "tesselund/games5/default/mods/default/default.h"
#include "tesselund/games5/default/mods/default/internal.h"

namespace tesselund::default_ {
namespace {

// What sets a liquid's source, or its flowing form, apart from the other.
struct Phase {
    std::string description;
    double animation_seconds;
    // Name of a node, such as default:ice for the water source and default:snow for flowing water.
    std::string freeze;
    Groups groups;
};

NodeDefinition in_phase(NodeDefinition liquid, const Phase& phase) {
    liquid.description = phase.description;
    liquid.freeze = phase.freeze;
    // Adds to the shared groups instead of replacing them: the water source keeps water 3 and
    // liquid 3 and gains freeze -1 and melt 105.
    liquid.groups = liquid.groups.with(phase.groups);
    return liquid;
}

NodeDefinition source_of(NodeDefinition liquid, const Phase& phase) {
    const Tile tile = Tile::animated(image_of(liquid.liquid_alternative_source, "_animated"),
                                     phase.animation_seconds);
    liquid.drawtype = DrawType::liquid;
    liquid.tiles = {tile};
    // Culling is off here so that the surface can also be seen from inside the liquid.
    liquid.special_tiles = {tile.with_backface_culling(false)};
    liquid.liquidtype = LiquidType::source;
    liquid.groups.set("pressure", 32);
    return in_phase(std::move(liquid), phase);
}

NodeDefinition flow_of(NodeDefinition liquid, const Phase& phase) {
    const Tile tile = Tile::animated(image_of(liquid.liquid_alternative_flowing, "_animated"),
                                     phase.animation_seconds);
    liquid.drawtype = DrawType::flowingliquid;
    // Only the special tiles are animated for this form; tiles keeps the still image that
    // register_liquid set from the stem.
    liquid.special_tiles = {tile.with_backface_culling(false), tile.with_backface_culling(true)};
    liquid.liquidtype = LiquidType::flowing;
    liquid.groups.set("not_in_creative_inventory", 1);
    return in_phase(std::move(liquid), phase);
}

// Registers the stem with "_source" and with "_flowing".
void register_liquid(Items& items, std::string_view stem, NodeDefinition liquid,
                     const Phase& source, const Phase& flowing) {
    liquid.tiles = {image_of(stem)};
    liquid.paramtype = ParamType::light;
    liquid.paramtype2 = ParamType2::leveled;
    liquid.is_ground_content = liquid.walkable = liquid.pointable = liquid.diggable = false;
    liquid.buildable_to = true;
    liquid.drowning = 1;
    // Both forms carry both names, so that either leads to the other. The stem default:water gives
    // default:water_source and default:water_flowing. They must be set before source_of and
    // flow_of are called, which derive their animated images from them.
    liquid.liquid_alternative_source = concat(stem, "_source");
    liquid.liquid_alternative_flowing = concat(stem, "_flowing");
    liquid.groups.set("liquid_drop", 1);
    liquid.drop = "";
    // The definition is copied for each form, so what source_of sets, such as pressure 32, does
    // not reach the flowing node.
    items.register_node(liquid.liquid_alternative_source, source_of(liquid, source));
    items.register_node(liquid.liquid_alternative_flowing, flow_of(liquid, flowing));
}

void register_water(Items& items) {
    const NodeDefinition water = {
        .alpha = 160,
        .post_effect_color = {.a = 103, .r = 30, .g = 60, .b = 90},
        .leveled = 8,
        .liquid_viscosity = 1,
        .melt = "air",
        .groups = {{"water", 3}, {"liquid", 3}, {"puts_out_fire", 1}, {"weight", 1000}},
    };
    register_liquid(items, "default:water", water,
                    {"Water Source", 2.0, "default:ice", {{"freeze", -1}, {"melt", 105}}},
                    {"Flowing Water", 0.8, "default:snow", {{"freeze", -5}, {"melt", 100}}});
    // River water has no nodes of its own here; both names lead to ordinary water.
    items.register_alias("default:river_water_source", "default:water_source");
    items.register_alias("default:river_water_flowing", "default:water_flowing");
}

// Lava is in no group "freeze": cold alone never hardens it, only the cooling rules do.
void register_lava(Items& items) {
    // With liquid_renewable off, neighbouring sources do not turn a flowing node into a new
    // source, so lava cannot be multiplied that way. Water leaves the field at its default.
    const NodeDefinition lava = {
        .post_effect_color = {.a = 191, .r = 255, .g = 64, .b = 0},
        .leveled = 4,
        .light_source = LIGHT_MAX - 1,
        .damage_per_second = 8,
        .liquid_viscosity = 7,
        .liquid_renewable = false,
        .groups = {{"lava", 3}, {"liquid", 2}, {"igniter", 1}, {"weight", 2000}},
    };
    register_liquid(items, "default:lava", lava,
                    {"Lava Source", 3.0, "default:obsidian", {{"hot", 1200}, {"wield_light", 5}}},
                    {"Flowing Lava", 3.3, "default:stone", {{"hot", 700}, {"wield_light", 2}}});
}

}  // namespace

void load_liquids(Core& core) {
    register_water(core.items);
    register_lava(core.items);
}

}  // namespace tesselund::default_
