/*
 * Registers, for each dye colour, a wool node and the recipe that dyes other wool to it.
 */
#include "tesselund/games5/default/mods/default/default.h"
#include "tesselund/games5/default/mods/dye/dye.h"
#include "tesselund/games5/default/mods/wool/wool.h"

namespace tesselund::wool {
namespace {

NodeDefinition wool_of(const dye::Colour& colour) {
    return {
        .description = concat(colour.label, " Wool"),
        .tiles = {concat("wool_", colour.name, ".png")},
        .is_ground_content = false,
        .groups = {{"snappy", 3}, {"oddly_breakable_by_hand", 3}, {"flammable", 3}, {"wool", 1}},
        .sounds = default_::node_sound_defaults(),
    };
}

void load(Core& core) {
    for (const dye::Colour& colour : dye::COLOURS) {
        const std::string name = concat("wool:", colour.name);
        core.items.register_node(name, wool_of(colour));
        // The recipe takes any node in group:wool, and wool_of puts each block in that group, so
        // wool of one colour goes straight to another without a white one in between.
        core.crafts.register_shapeless(name, {concat("dye:", colour.name), "group:wool"});
    }
}

}  // namespace

Module module() {
    return {.name = "wool", .depends = {"default", "dye"}, .load = load};
}

}  // namespace tesselund::wool
