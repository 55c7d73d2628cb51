/*
 * Sets up the panes: load_joining installs the hooks that keep shapes in line with their
 * neighbours, and load_panes hands the glass pane and the iron bar to register_pane, which makes
 * the nodes and recipes. The joining code finds panes by their group and not by a list. A further
 * kind therefore needs just another register_pane call.
 */
#include "tesselund/games5/default/mods/default/default.h"
#include "tesselund/games5/default/mods/xpanes/joining.h"
#include "tesselund/games5/default/mods/xpanes/xpanes.h"

namespace tesselund::xpanes {
namespace {

void load_panes(Core& core) {
    // Three glass make one row, and the recipe has two rows, so six glass give 16 panes.
    const Texts glass(3, "default:glass");
    register_pane(core, "pane",
                  {.description = "Glass Pane",
                   .textures = {"default_glass.png", "xpanes_pane_half.png", "xpanes_white.png"},
                   .inventory_image = "default_glass.png",
                   .wield_image = "default_glass.png",
                   .sounds = default_::node_sound_glass_defaults(),
                   .groups = {{"snappy", 2}, {"cracky", 3}, {"oddly_breakable_by_hand", 3}},
                   .recipe = {glass, glass}});
    const Texts steel(3, "default:steel_ingot");
    register_pane(core, "bar",
                  {.description = "Iron bar",
                   .textures = {"xpanes_bar.png", "xpanes_bar.png", "xpanes_space.png"},
                   .inventory_image = "xpanes_bar.png",
                   .wield_image = "xpanes_bar.png",
                   .sounds = default_::node_sound_stone_defaults(),
                   .groups = {{"cracky", 2}},
                   .recipe = {steel, steel}});
}

void load(Core& core) {
    load_joining(core);
    load_panes(core);
}

}  // namespace

Module module() {
    return {.name = "xpanes", .depends = {"default"}, .load = load};
}

}  // namespace tesselund::xpanes
