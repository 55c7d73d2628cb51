// Gunpowder, which is laid as a trail and burns along it.
#include "tesselund/games5/default/mods/default/default.h"
#include "tesselund/games5/default/mods/tnt/internal.h"
#include "tesselund/games5/default/mods/tnt/tnt.h"

namespace tesselund::tnt {
namespace {

// A lit cell waits this long before it lights its neighbours, so fire moves along a trail at about
// one cell a second.
constexpr double BURN_SECONDS = 1;
// Both forms push their tiles in this order, which is the one that the raillike drawtype reads
// them in.
constexpr std::string_view TRAIL_SHAPES[] = {"straight", "curved", "t_junction", "crossing"};

// The base of both forms. They share one raillike group, so a burning cell still joins up with the
// unburnt cells beside it.
NodeDefinition trail_node(Core& core) {
    return {
        .drawtype = DrawType::raillike,
        .paramtype = ParamType::light,
        .sunlight_propagates = true,
        .walkable = false,
        .selection_box = NodeBox::of(Box{-0.5, -0.5, -0.5, 0.5, -0.5 + 1.0 / 16, 0.5}),
        .groups = {{"dig_immediate", 2},
                   {"attached_node", 1},
                   {"connect_to_raillike", core.items.raillike_group("gunpowder")}},
        .sounds = default_::node_sound_leaves_defaults(),
    };
}

NodeDefinition gunpowder_node(Core& core) {
    NodeDefinition node = trail_node(core);
    node.description = "Gun Powder";
    for (const std::string_view shape : TRAIL_SHAPES) {
        node.tiles.emplace_back(concat("tnt_gunpowder_", shape, ".png"));
    }
    node.inventory_image = node.wield_image = "tnt_gunpowder_inventory.png";
    node.is_ground_content = false;
    node.on_punch = [&core](Cell cell, NodeRecord, ObjectRef puncher, const PointedThing&) {
        if (wields_torch(puncher)) burn(core, cell);
    };
    // A trail caught in a blast catches fire instead of dropping anything, hence the empty list.
    node.on_blast = [&core](Cell cell, std::optional<double>) {
        burn(core, cell);
        return ItemList{};
    };
    return node;
}

// A trail burns along the ground and over slopes, but never straight up or down.
void light_neighbours(Core& core, Cell cell) {
    // Covers the eight columns around the cell at three heights, 24 cells in all. What lies there
    // needs no check, as `burn` leaves other nodes alone.
    for (int x = -1; x <= 1; ++x) {
        for (int z = -1; z <= 1; ++z) {
            if (x == 0 && z == 0) continue;
            for (int y = -1; y <= 1; ++y) burn(core, cell + Cell{x, y, z});
        }
    }
}

NodeDefinition burning_gunpowder_node(Core& core) {
    NodeDefinition node = trail_node(core);
    for (const std::string_view shape : TRAIL_SHAPES) {
        node.tiles.push_back(
            Tile::animated(concat("tnt_gunpowder_burning_", shape, "_animated.png"), 1));
    }
    node.light_source = 5;
    node.drop = "";
    // Having an `on_blast` makes `Walk::destroy` queue this node instead of removing it, unless
    // the explosive ignores such callbacks.
    node.on_blast = withstand_blast;
    // The timer starts as the node is built, so whoever places the burning form need not start it.
    node.on_construct = [&core](Cell cell) {
        core.effects.sound_play({.name = "tnt_gunpowder_burning", .pos = cell, .gain = 2});
        core.world.start_timer(cell, BURN_SECONDS);
    };
    node.on_timer = [&core](Cell cell, double) {
        // The cell itself is not among its neighbours, so it is not lit again before it goes.
        // Returning false keeps the timer from repeating.
        light_neighbours(core, cell);
        core.world.remove_node(cell);
        return false;
    };
    return node;
}

}  // namespace

void load_gunpowder(Core& core) {
    core.items.register_node(GUNPOWDER, gunpowder_node(core));
    core.items.register_node(GUNPOWDER_BURNING, burning_gunpowder_node(core));
    core.crafts.register_shapeless(GUNPOWDER, {"default:coal_lump", "default:gravel"});
}

}  // namespace tesselund::tnt
