/*
 * Builds the small world in which the command tests take place. play() starts a server whose one
 * module registers the nodes and items, lets ann join, lays a stone floor beneath her and then
 * drops the events that this caused. A test therefore begins with a known place and an empty
 * record.
 */
#include "tests/builtin/game/sample_game.h"

namespace tesselund::testing {
namespace {

void register_nodes(Items& items) {
    // The set is const, so with() yields a new one: attached holds dig_immediate 3 and
    // attached_node 1, and loose stays as it is.
    const Groups loose = {{"dig_immediate", 3}};
    const Groups attached = loose.with({{"attached_node", 1}});
    const Groups falling = loose.with({{"falling_node", 1}});

    items.register_node("test:stone", {.groups = loose});
    // The drop is an itemstring, and register_content registers the gem that it names only after
    // the nodes.
    items.register_node("test:ore", {.groups = {{"cracky", 1}}, .drop = "test:gem 2"});
    items.register_node("test:ice", {.groups = {{"slippery", 1}}});
    items.register_node("test:log", {.paramtype2 = ParamType2::facedir});
    items.register_node("test:sand", {.groups = falling});
    items.register_node("test:moss", {.buildable_to = true});
    items.register_node("test:grass",
                        {.walkable = false, .buildable_to = true, .groups = attached});
    items.register_node("test:torch", {.paramtype2 = ParamType2::wallmounted,
                                       .sunlight_propagates = true,
                                       .walkable = false,
                                       .groups = attached});
    items.register_node("test:snow", {.paramtype2 = ParamType2::leveled,
                                      .leveled = 7,
                                      .buildable_to = true,
                                      .groups = falling.with({{"float", 1}})});
    // Source and flowing form are the same node, so a single registration describes the whole
    // liquid.
    items.register_node("test:water", {.walkable = false,
                                       .buildable_to = true,
                                       .liquidtype = LiquidType::source,
                                       .liquid_alternative_flowing = "test:water",
                                       .liquid_alternative_source = "test:water",
                                       .liquid_range = 0});
}

void register_content(Core& core) {
    register_nodes(core.items);
    core.items.register_craftitem("test:gem", {});
    core.items.register_craftitem("test:bowl", {});
    // Ore is the one node here in the group cracky, so the pick's capability matches that node
    // alone.
    const ToolCapabilities pick = {.groupcaps = {{"cracky", {.times = {{1, 1.0}}, .uses = 10}}}};
    core.items.register_tool("test:pick", {.tool_capabilities = pick});
}

}  // namespace

// ann stands at height 1, just above the floor at height 0. forget_events() has to come last, or
// the messages of the start and of the join would turn up in the tests' exact comparisons.
void SampleGame::play(SettingList settings) {
    start({test_module(register_content)}, std::move(settings));
    join("ann").go({0, 1, 0});
    fill({{-8, FLOOR.y, -8}, {8, FLOOR.y, 8}}, "test:stone");
    forget_events();
}

// Puts 99 ice into every slot of ann's main list, so that another item finds no empty slot until a
// test replaces one of the stacks.
void SampleGame::fill_inventory() const {
    const InventoryRef inventory = ann.inventory();
    inventory.set_list("main", ItemList(inventory.get_size("main"), stack("test:ice 99")));
}

}  // namespace tesselund::testing
