/*
 * Registers a craft item for each entry of COLOURS, then the recipes: four dyes from a flower or a
 * coal lump, two from a pair of dyes. Recipes find their items by strings built from "dye:" and a
 * colour, so the colours in FLOWER_COLOURS and MIXES must match the names in COLOURS letter for
 * letter. The platform gets at this through module(), which hands over load.
 */
#include "tesselund/games5/default/mods/dye/dye.h"
#include "tesselund/platform/core.h"

namespace tesselund::dye {
namespace {

// One flower of group "color_" and the name gives dye of that colour.
constexpr std::string_view FLOWER_COLOURS[] = {"blue",   "orange", "red",
                                               "violet", "white",  "yellow"};

struct Mix {
    std::string_view first, second, result;
};

constexpr Mix MIXES[] = {
    {"blue", "yellow", "green"},      {"red", "yellow", "orange"}, {"blue", "red", "violet"},
    {"red", "white", "pink"},         {"blue", "green", "cyan"},   {"pink", "violet", "magenta"},
    {"green", "red", "brown"},        {"black", "white", "grey"},  {"black", "grey", "dark_grey"},
    {"black", "green", "dark_green"},
};

void register_dyes(Core& core) {
    for (const Colour& colour : COLOURS) {
        core.items.register_craftitem(concat("dye:", colour.name),
                                      {.description = concat(colour.label, " Dye"),
                                       .inventory_image = concat("dye_", colour.name, ".png"),
                                       .groups = {{"dye", 1}}});
    }
}

void register_recipes(Crafts& crafts) {
    for (const std::string_view colour : FLOWER_COLOURS) {
        // "blue" asks for one item that is in both groups, flower and color_blue, and gives
        // "dye:blue 4".
        crafts.register_shapeless(concat("dye:", colour, " 4"),
                                  {concat("group:flower,color_", colour)});
    }
    crafts.register_shapeless("dye:black 4", {"default:coal_lump"});
    for (const Mix& mix : MIXES) {
        // Two dyes go in and two come out: blue and yellow become "dye:green 2".
        crafts.register_shapeless(concat("dye:", mix.result, " 2"),
                                  {concat("dye:", mix.first), concat("dye:", mix.second)});
    }
}

void load(Core& core) {
    register_dyes(core);
    register_recipes(core.crafts);
}

}  // namespace

Module module() {
    return {.name = "dye", .depends = {"default"}, .load = load};
}

}  // namespace tesselund::dye
