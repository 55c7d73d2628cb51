// Digging and placing in creative mode.
#include "tesselund/games5/default/mods/creative/internal.h"

namespace tesselund::creative {
namespace {

// Registers the item that stands for the bare hand, giving it the same digging power over five
// groups of nodes.
void register_hand(Core& core) {
    constexpr double dig_time = 42;
    // Ratings 1, 2 and 3 all take the same time, so how hard a node is within its group makes no
    // difference here.
    const DigCapability anything = {
        .times = {{1, dig_time}, {2, dig_time}, {3, dig_time}}, .uses = 0, .maxlevel = 256};

    ToolCapabilities hand = {
        .full_punch_interval = 0.5, .max_drop_level = 3, .damage_groups = {{"fleshy", 10}}};
    for (const char* group : {"crumbly", "cracky", "snappy", "choppy", "oddly_breakable_by_hand"}) {
        hand.groupcaps[group] = anything;
    }
    core.items.register_item(":", ItemType::none,
                             {.wield_image = "wieldhand.png",
                              .wield_scale = {1, 1, 2.5},
                              .range = 10,
                              .tool_capabilities = std::move(hand)});
}

// One of each kind is enough, since placing takes none.
void hand_over_samples(Core& core, const ItemList& drops, ObjectRef digger) {
    // Drops of a digger that is not a player go nowhere, because this handler stands alone.
    if (!digger.is_player()) return;
    const InventoryRef carried = digger.get_inventory();
    for (const ItemStack& drop : drops) {
        const ItemStack sample = core.items.stack(drop.name(), 1);
        // Digging ten stones leaves one in "main". The result of add_item is dropped, so a sample
        // that finds no room is lost.
        if (!carried.contains_item("main", sample)) (void)carried.add_item("main", sample);
    }
}

}  // namespace

void load_building(Core& core) {
    register_hand(core);
    // Returning true tells the engine to leave the placed stack as it was.
    core.hooks.on_placenode.add([](auto&&...) { return true; });
    // Assigned, not added to a list, so it takes the place of the handler that was there.
    core.actions.handle_node_drops = [&core](Cell, const ItemList& drops, ObjectRef digger) {
        hand_over_samples(core, drops, digger);
    };
}

}  // namespace tesselund::creative
