// The waterlily, which is laid on still water.
#include "tesselund/builtin/game/building_site.h"
#include "tesselund/builtin/game/creative_mode.h"
#include "tesselund/games5/default/mods/default/default.h"
#include "tesselund/games5/default/mods/flowers/internal.h"

namespace tesselund::flowers {
namespace {

// Flowing water is refused by its liquid type, and sources of other liquids by the missing water
// group.
bool is_still_water(NodeRecord node) {
    return node.definition().liquidtype == LiquidType::source && node.group("water") > 0;
}

// Gives back the stack that the placer is to hold. Each refusal returns it as it came, since one
// lily is spent only after the node has been written.
NewStack place(Core& core, ItemStack lilies, ObjectRef placer, const PointedThing& pointed) {
    // `under` is the water that was pointed at, and `above` the cell that receives the lily.
    if (!pointed.is_node() || !is_still_water(core.world.get_node(pointed.under))) return lilies;
    const std::string name = placer.get_player_name();
    // Asked before anything is written. It is the one refusal that the player is told about and
    // that is recorded.
    if (core.is_protected(pointed.above, name)) {
        core.players.chat_send_player(name, "Node is protected");
        record_protection_violation(core, pointed.above, name);
        return lilies;
    }
    if (!builtin::can_build_into(core, pointed.above)) return lilies;
    if (!lay_waterlily(core.world, core.random, pointed.above)) return lilies;
    builtin::spend_one(core, lilies);
    return lilies;
}

}  // namespace

bool lay_waterlily(World& world, Random& random, Cell cell) {
    // The values 0 to 3 are the four facedir turns about the vertical axis, so the leaf stays flat
    // on the water.
    return world.set_node(cell, WATERLILY, random.between(0, 3));
}

void load_waterlily(Core& core) {
    // Without liquids_pointable the pointer would pass through the water and `place` would never
    // see it. The leaf is 1/32 of a node thick (0.5 - 0.46875), and its selection box twice that,
    // which makes it easier to hit.
    NodeDefinition lily = {
        .description = "Waterlily",
        .drawtype = DrawType::nodebox,
        .tiles = {"flowers_waterlily.png", "flowers_waterlily_bottom.png"},
        .inventory_image = "flowers_waterlily.png",
        .wield_image = "flowers_waterlily.png",
        .liquids_pointable = true,
        .node_placement_prediction = "",
        .paramtype = ParamType::light,
        .paramtype2 = ParamType2::facedir,
        .sunlight_propagates = true,
        .walkable = false,
        .buildable_to = true,
        .floodable = true,
        .node_box = NodeBox::of(Box{-0.5, -0.5, -0.5, 0.5, -0.46875, 0.5}),
        .selection_box = NodeBox::of(Box{-0.5, -0.5, -0.5, 0.5, -0.4375, 0.5}),
        .groups = {{"snappy", 3}, {"flower", 1}},
        .sounds = default_::node_sound_leaves_defaults(),
        .on_place = std::bind_front(place, std::ref(core)),
    };
    core.items.register_node(WATERLILY, std::move(lily));
}

}  // namespace tesselund::flowers
