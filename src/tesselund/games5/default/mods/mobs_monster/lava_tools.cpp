// The lava orb, and the pickaxe made of it, whose drops come out cooked.
#include "tesselund/games5/default/mods/mobs_monster/mobs_monster.h"

namespace tesselund::mobs_monster {
namespace {

// The bare name, as a wielded stack reports it. The leading colon is added just for registration,
// where it lets this module register a name under another module's prefix.
constexpr std::string_view PICKAXE = "mobs:pick_lava";

// Works on its own copy of the list, so the caller's drops stay raw. Each stack is cooked by
// itself: 3 raw items with a recipe that yields 1 become 3 cooked ones under of_drop, but 1 under
// of_recipe.
ItemList cooked(Crafting& crafting, ItemList drops, CookedCount count) {
    for (ItemStack& drop : drops) {
        const auto result = crafting.get_craft_result(CraftMethod::cooking, {drop});
        // Whatever has no cooking recipe stays in the list as it was dug.
        if (!result || result->item.is_empty()) continue;
        // With of_drop the recipe's own count is ignored, so a recipe yielding 2 still turns a
        // stack of 3 into 3.
        drop = count == CookedCount::of_drop ? result->item.with_count(drop.count()) : result->item;
    }
    return drops;
}

void wrap_node_drops(Core& core, CookedCount count) {
    // The capture copies the present handler before the assignment replaces it, so the chain goes
    // on to the older one. Each call adds another layer, and a second one would cook the drops
    // twice. The core is held by reference and has to outlive the handler.
    core.actions.handle_node_drops = [&core, count, previous = core.actions.handle_node_drops](
                                         Cell cell, const ItemList& drops, ObjectRef digger) {
        if (digger.get_wielded_item().name() == PICKAXE) {
            previous(cell, cooked(core.crafting, drops, count), digger);
        } else {
            previous(cell, drops, digger);
        }
    };
}

void register_orb(const Pack& pack) {
    Core& core = pack.core;
    core.items.register_craftitem(":mobs:lava_orb", {.description = pack.translate("Lava orb"),
                                                     .inventory_image = "ovrin_lava_orb.png"});
    core.items.register_alias("ovrin:lava_orb", "mobs:lava_orb");
    core.crafts.register_fuel("mobs:lava_orb", 80);
}

void register_pickaxe(const Pack& pack) {
    const DigCapability cracky = {
        .times = {{1, 1.80}, {2, 0.90}, {3, 0.45}}, .uses = 30, .maxlevel = 3};
    ItemDefinition pickaxe = {
        .description = pack.translate("Lava Pickaxe"),
        .inventory_image = "mobs_pick_lava.png",
        .tool_capabilities = ToolCapabilities{.full_punch_interval = 0.4,
                                              .max_drop_level = 3,
                                              .groupcaps = {{"cracky", cracky}},
                                              .damage_groups = {{"fleshy", 6}}},
    };
    pack.core.items.register_tool(concat(":", PICKAXE), std::move(pickaxe));

    const Texts handle = {"", "default:obsidian_shard", ""};
    // Three orbs lie above two shards.
    pack.core.crafts.register_shaped(PICKAXE, {Texts(3, "mobs:lava_orb"), handle, handle});
}

}  // namespace

void register_lava_tools(const Pack& pack, CookedCount count) {
    register_orb(pack);
    register_pickaxe(pack);
    wrap_node_drops(pack.core, count);
}

}  // namespace tesselund::mobs_monster
