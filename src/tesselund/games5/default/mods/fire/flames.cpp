// The basic flame, which lives on what burns beside it, and the permanent flame of a coal block.
#include "tesselund/games5/default/mods/fire/fire.h"
#include "tesselund/games5/default/mods/fire/internal.h"

namespace tesselund::fire {
namespace {

// How often a basic flame looks whether any fuel is left.
constexpr int MIN_FUEL_CHECK_SECONDS = 30, MAX_FUEL_CHECK_SECONDS = 60;

NodeDefinition flame_node() {
    return {
        .drawtype = DrawType::firelike,
        .tiles = {Tile::animated("fire_basic_flame_animated.png", 1)},
        .inventory_image = "fire_basic_flame.png",
        .paramtype = ParamType::light,
        .light_source = 14,
        .sunlight_propagates = true,
        .walkable = false,
        .buildable_to = true,
        .damage_per_second = 4,
        .groups = {{"igniter", 2}, {"dig_immediate", 3}},
        .drop = "",
        .on_blast = withstand_blast,
    };
}

// Not at once: a flame that is being destroyed still stands.
void update_sounds_soon(Core& core, Cell cell) {
    // The cell is captured by value, because the caller has returned by the time this runs.
    core.time.after(0, [&core, cell] { update_sounds_around(core, cell); });
}

// The flame keeps itself going: on_construct draws its time and starts the timer, and each run of
// the timer looks for fuel within one cell. Both its coming and its going have the sound of its
// cube brought up to date.
NodeDefinition basic_flame(Core& core) {
    const NodeSet fuel = core.items.node_set({"group:flammable"});
    NodeDefinition node = flame_node();
    node.waving = 1;
    node.groups = node.groups.with({{"hot", 200}, {"wield_light", 13}, {"drop_by_liquid", 1}});
    node.on_construct = [&core](Cell cell) {
        core.world.start_timer(cell,
                               core.random.between(MIN_FUEL_CHECK_SECONDS, MAX_FUEL_CHECK_SECONDS));
        update_sounds_soon(core, cell);
    };
    node.on_destruct = [&core](Cell cell) { update_sounds_soon(core, cell); };
    node.on_timer = [&core, fuel](Cell cell, double) {
        // True lets the timer run again, so a flame keeps the period it drew when it was lit. A
        // flame whose fuel is gone can go on burning until its next check, up to 60 seconds.
        if (core.world.find_node_near(cell, 1, fuel)) return true;
        core.world.remove_node(cell);
        return false;
    };
    return node;
}

// Unlike the basic flame it has no timer and no sound handlers, so it needs no fuel and does not
// go out by itself.
NodeDefinition permanent_flame() {
    NodeDefinition node = flame_node();
    node.description = "Permanent Flame";
    return node;
}

}  // namespace

void load_flames(Core& core) {
    core.items.register_node(BASIC_FLAME, basic_flame(core));
    core.items.register_node(PERMANENT_FLAME, permanent_flame());
    core.items.override_item("default:coalblock", [&core](NodeDefinition& coalblock) {
        // Since that flame never checks for fuel, the coal block has to take it along when it
        // goes. The name is compared so that anything else standing on the block is left alone.
        coalblock.after_destruct = [&core](Cell cell, NodeRecord) {
            if (core.world.get_node(cell.above()).name() == PERMANENT_FLAME) {
                core.world.remove_node(cell.above());
            }
        };
    });
}

}  // namespace tesselund::fire
