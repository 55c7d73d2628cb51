/*
 * Registers the shelf, the three vessels, the glass fragments and their recipes. The vessels come
 * from one table and differ only in name, looks and sounds. What ties them to the shelf is the
 * group "vessel": the shelf's inventory is set up with it, and its recipe takes any three items of
 * it.
 */
#include "tesselund/games5/default/mods/default/default.h"
#include "tesselund/games5/default/mods/vessels/vessels.h"

namespace tesselund::vessels {
namespace {

struct Vessel {
    std::string_view name;
    const char *description, *texture, *inventory_image;
    // A function instead of finished sounds, so that the table can be constexpr. `load_vessels`
    // calls it with an empty set as it registers the node.
    NodeSounds (*sounds)(NodeSounds);
};

constexpr Vessel VESSELS[] = {
    {"vessels:glass_bottle", "Glass Bottle (empty)", "vessels_glass_bottle.png",
     "vessels_glass_bottle.png", default_::node_sound_glass_defaults},
    {"vessels:drinking_glass", "Drinking Glass (empty)", "vessels_drinking_glass.png",
     "vessels_drinking_glass_inv.png", default_::node_sound_glass_defaults},
    {"vessels:steel_bottle", "Heavy Steel Bottle (empty)", "vessels_steel_bottle.png",
     "vessels_steel_bottle.png", default_::node_sound_defaults},
};

void load_shelf(Core& core) {
    // Tiles go top, bottom, right, left, back, front, so the shelf picture is on the last two and
    // facedir turns it with the node.
    const Tile wood = "default_wood.png", front = "vessels_shelf.png";
    default_::register_shelf(
        core, "vessels:shelf", {.listname = "vessels", .group = "vessel", .noun = "vessels shelf"},
        {.description = "Vessels Shelf",
         .tiles = {wood, wood, wood, wood, front, front},
         .paramtype2 = ParamType2::facedir,
         .is_ground_content = false,
         .groups = {{"choppy", 3}, {"oddly_breakable_by_hand", 2}, {"flammable", 3}},
         .sounds = default_::node_sound_wood_defaults()});
}

void load_vessels(Core& core) {
    for (const Vessel& vessel : VESSELS) {
        core.items.register_node(
            vessel.name, {.description = vessel.description,
                          .drawtype = DrawType::plantlike,
                          .tiles = {vessel.texture},
                          .inventory_image = vessel.inventory_image,
                          .wield_image = vessel.texture,
                          .paramtype = ParamType::light,
                          .is_ground_content = false,
                          .walkable = false,
                          .selection_box = NodeBox::of(Box{-0.25, -0.5, -0.25, 0.25, 0.3, 0.25}),
                          .groups = {{"vessel", 1}, {"dig_immediate", 3}, {"attached_node", 1}},
                          .sounds = vessel.sounds({})});
    }
    // Not in the group "vessel", unlike the bottles and glasses it is made from.
    core.items.register_craftitem("vessels:glass_fragments",
                                  {.description = "Pile of Glass Fragments",
                                   .inventory_image = "vessels_glass_fragments.png"});
}

void load_recipes(Core& core) {
    Crafts& crafts = core.crafts;
    const Texts planks(3, "group:wood");
    const std::string g = "default:glass", s = "default:steel_ingot";
    crafts.register_shaped("vessels:shelf", {planks, Texts(3, "group:vessel"), planks});
    // Glass is neither won nor lost on the way round: 5 glass give 10 bottles, these give 5 piles
    // of fragments, and those melt into 5 glass. The drinking glasses match this with 7 glass for
    // 14. Changing one of these counts alone would let players multiply glass or lose it.
    crafts.register_shaped("vessels:glass_bottle 10", {{g, "", g}, {g, "", g}, {"", g, ""}});
    crafts.register_shaped("vessels:drinking_glass 14", {{g, "", g}, {g, "", g}, {g, g, g}});
    crafts.register_shaped("vessels:steel_bottle 5", {{s, "", s}, {s, "", s}, {"", s, ""}});

    crafts.register_shapeless("vessels:glass_fragments", Texts(2, "vessels:glass_bottle"));
    crafts.register_shapeless("vessels:glass_fragments", Texts(2, "vessels:drinking_glass"));
    crafts.register_cooking("default:glass", "vessels:glass_fragments");
    // Melts straight back without fragments, one ingot a bottle, as 5 ingots make 5 bottles.
    crafts.register_cooking("default:steel_ingot", "vessels:steel_bottle");
}

void load(Core& core) {
    load_shelf(core);
    load_vessels(core);
    load_recipes(core);
}

}  // namespace

Module module() {
    return {.name = "vessels", .depends = {"default"}, .load = load};
}

}  // namespace tesselund::vessels
