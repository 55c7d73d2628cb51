// The beehive, which fills with honey by day where flowers grow around it.
#include <algorithm>

#include "tesselund/games5/default/mods/default/default.h"
#include "tesselund/games5/default/mods/mobs_animal/mobs_animal.h"

namespace tesselund::mobs_animal {
namespace {

constexpr std::string_view HONEY_LIST = "beehive";
// Honey is added while the slot holds fewer than this. At 19 one more is made; at 20 the hive
// waits until somebody takes some out.
constexpr int CAPACITY = 20;
constexpr int STING = 4;
// Counts only flowers with air above them, as found by count_open_flowers.
constexpr int FLOWERS_NEEDED = 4;
// From the hive to the corner of the box in which its bees find flowers.
constexpr Cell RANGE = {4, 3, 4};
// The bees' working hours, as fractions of a day.
constexpr double FIRST_FLIGHT = 5500 / 24000.0, LAST_FLIGHT = 18500 / 24000.0;

// Prepares a newly placed hive: the form's text goes into the metadata, and the inventory gets a
// single slot. The form, the digging rule, the put rule and make_honey all reach that slot through
// HONEY_LIST, so the name must stay the same in all of them. The two listring entries let a player
// shift-click stacks between the hive and their own inventory.
void construct(MetadataRef meta) {
    Form form = default_::themed_form({8, 6});
    form.image({3, 0.8}, {0.8, 0.8}, "mobs_bee_inv.png")
        .list("context", HONEY_LIST, {4, 0.5}, {1, 1})
        .list("current_player", "main", {0, 2.2}, {8, 4})
        .listring("context", HONEY_LIST)
        .listring("current_player", "main");
    meta.set_string("formspec", form.text());
    meta.inventory().set_size(HONEY_LIST, 1);
}

// A puncher with 20 health is left with 16.
void sting(Cell, NodeRecord, ObjectRef puncher, const PointedThing&) {
    puncher.set_hp(puncher.get_hp() - STING);
}

// The result is how many items of the stack may go in. The honey slot answers 0, so players can
// take honey out but not put anything in. The hive's own honey is unaffected, since make_honey
// adds it to the inventory directly.
int refuse_honey_list(Cell, const InventoryTransfer& put) {
    return put.listname == HONEY_LIST ? 0 : put.stack.count();
}

// The box reaches RANGE to both sides of the hive, so it measures 9 by 7 by 9 nodes with the hive
// in the middle. A flower under any other node than air is passed over.
int count_open_flowers(const World& world, Cell hive, NodeSet flowers) {
    const auto is_open = [&world](Cell flower) { return world.get_node(flower.above()).is_air(); };
    return int(std::ranges::count_if(
        world.find_nodes_in_area({hive - RANGE, hive + RANGE}, flowers), is_open));
}

void make_honey(Core& core, Cell hive, NodeSet flowers) {
    const double time = core.time.get_timeofday();
    // The time of day is a fraction, so work runs from about 0.229 (5:30) to 0.771 (18:30). The
    // cheap tests come first, and the search through the box is made only when they have passed.
    if (time < FIRST_FLIGHT || time > LAST_FLIGHT) return;
    const InventoryRef store = core.world.get_inventory(hive);
    if (store.get_stack(HONEY_LIST, 0).count() >= CAPACITY) return;
    if (count_open_flowers(core.world, hive, flowers) < FLOWERS_NEEDED) return;
    // Honey that finds no room is never made.
    (void)store.add_item(HONEY_LIST, core.items.stack("mobs:honey"));
}

void register_hive(const Pack& pack) {
    Core& core = pack.core;
    NodeDefinition hive = {
        .description = pack.translate("Beehive"),
        .drawtype = DrawType::plantlike,
        .tiles = {"mobs_beehive.png"},
        .inventory_image = "mobs_beehive.png",
        .paramtype = ParamType::light,
        .sunlight_propagates = true,
        .groups = {{"oddly_breakable_by_hand", 3}, {"flammable", 1}},
        .sounds = default_::node_sound_defaults(),
        .on_construct = [&core](Cell cell) { construct(core.world.get_meta(cell)); },
        .can_dig = [&core](
                       Cell cell,
                       ObjectRef) { return core.world.get_inventory(cell).is_empty(HONEY_LIST); },
        .on_punch = sting,
        .allow_metadata_inventory_put = refuse_honey_list,
    };
    // The leading colon allows a name whose prefix is not that of the module being loaded.
    core.items.register_node(":mobs:beehive", std::move(hive));
    core.crafts.register_shaped("mobs:beehive", {Texts(3, "mobs:bee")});

    // The group is resolved once here, and the action keeps its own copy of the set.
    const NodeSet flowers = core.items.node_set({"group:flower"});
    // Every 6 seconds a hive has one chance in 6, so it gets a try about every 36 seconds. Under
    // good conditions a full store of 20 takes some 12 minutes. Time spent unloaded is not made up
    // for.
    core.rules.register_abm({
        .nodenames = {"mobs:beehive"},
        .interval = 6,
        .chance = 6,
        .catch_up = false,
        .action = [&core, flowers](Cell cell, NodeRecord,
                                   ObjectCounts) { make_honey(core, cell, flowers); },
    });
}

void register_honey_block(const Pack& pack) {
    Core& core = pack.core;
    NodeDefinition block = {
        .description = pack.translate("Honey Block"),
        .tiles = {"mobs_honey_block.png"},
        .groups = {{"snappy", 3}, {"flammable", 2}},
        .sounds = default_::node_sound_dirt_defaults(),
    };
    core.items.register_node(":mobs:honey_block", std::move(block));
    // Nine honey make a block and a block gives nine back, so nothing is lost either way.
    const Texts row(3, "mobs:honey");
    core.crafts.register_shaped("mobs:honey_block", {row, row, row});
    core.crafts.register_shaped("mobs:honey 9", {{"mobs:honey_block"}});
}

}  // namespace

void register_beekeeping(const Pack& pack) {
    pack.add_food({"mobs:honey", "Honey", "mobs_honey_inv.png", 6});
    register_hive(pack);
    register_honey_block(pack);
}

}  // namespace tesselund::mobs_animal
