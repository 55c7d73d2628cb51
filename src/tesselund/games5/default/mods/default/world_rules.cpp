/*
 * Registers the periodic rules by which the world changes on its own: lava cools, cactus and
 * papyrus grow, leaves decay, grass spreads or dies, and cobble turns mossy. Each rule names its
 * nodes, how often it runs and with what chance, and an action that checks the finer conditions
 * before it changes a cell. The lava, cactus and papyrus actions go through functions kept in the
 * shared Default table and looked up at each run, so replacing one there changes the rule. The
 * callbacks hold the core, the world or the table by reference, and these must outlive the rules.
 */
#include "tesselund/builtin/game/digging.h"
#include "tesselund/builtin/game/falling.h"
#include "tesselund/games5/default/mods/default/default.h"
#include "tesselund/games5/default/mods/default/internal.h"

namespace tesselund::default_ {
namespace {

// Lava.

// Below this height no light cools it.
constexpr int LOWEST_OPEN_SKY = -100;

void cool_lava(Core& core, Cell cell) {
    core.world.freeze_melt(cell, HeatChange::freeze);
    core.effects.sound_play(
        {.name = "default_cool_lava", .pos = cell, .gain = 0.25, .max_hear_distance = 16});
}

// Light is read above the lava and for noon, so the hour makes no difference. A missing reading
// counts as 0. The threshold is the full LIGHT_MAX, so a torch, one step dimmer, is not enough.
// Lava whose param2 is SPRING_PARAM2 or more is exempt.
bool cools_in_the_open(World& world, Cell cell, NodeRecord lava) {
    return cell.y >= LOWEST_OPEN_SKY && lava.param2 < SPRING_PARAM2 &&
           world.get_node_light(cell.above(), NOON).value_or(0) >= LIGHT_MAX;
}

void register_lava_cooling(Core& core, Default& table) {
    const Texts lava = {"default:lava_source", "default:lava_flowing"};
    table.cool_lava = [&core](Cell cell, NodeRecord) { cool_lava(core, cell); };
    // With interval and chance both 1, lava that touches water is cooled at every run.
    core.rules.register_abm({
        .label = "Lava cooling",
        .nodenames = lava,
        .neighbors = {"group:water"},
        .interval = 1,
        .chance = 1,
        .action = [&table](Cell cell, NodeRecord node,
                           ObjectCounts) { table.cool_lava(cell, node); },
    });
    // This rule needs no water. One lava node in ten is tried every 100 seconds, so a given node
    // waits about 1000 seconds on average for a try.
    core.rules.register_abm({
        .nodenames = lava,
        .interval = 100,
        .chance = 10,
        .action =
            [&core, &table](Cell cell, NodeRecord node, ObjectCounts) {
                if (cools_in_the_open(core.world, cell, node)) table.cool_lava(cell, node);
            },
    });
}

// Cactus and papyrus.

constexpr int TALLEST_COLUMN = 4;
// Consulted only while the table's `weather` is on.
constexpr double LEAST_GROWING_HEAT = 3;
constexpr int PAPYRUS_WATER_REACH = 3;
// The facedirs from here on are not upright.
constexpr int FIRST_TILTED_FACEDIR = 4;

// Expects the lowest node of the column. It counts matching nodes upwards and adds one on top, and
// returns whether it did. With two papyrus nodes the count is 2, and the cell two above the foot
// must be air. A column of four, or one with something above it, is left alone.
bool grow_column(World& world, const Default& table, Cell foot, NodeRecord plant) {
    if (table.weather && world.get_heat(foot.below()) < LEAST_GROWING_HEAT) return false;
    int height = 0;
    while (height < TALLEST_COLUMN && world.get_node(foot.above(height)).id() == plant.id())
        ++height;
    if (height == TALLEST_COLUMN || !world.get_node(foot.above(height)).is_air()) return false;
    return world.set_node(foot.above(height), plant);
}

void register_cactus_growth(Core& core, Default& table) {
    const NodeRecord cactus = core.items.node("default:cactus");
    const GroupId sand = core.items.group("sand");
    // The rule runs for each cactus node, but one higher in a column has cactus beneath it and
    // fails the sand test, so only the foot grows the column. The new node is the plain cactus
    // record, not a copy of the node that triggered the rule.
    table.grow_cactus = [&world = core.world, &table, cactus, sand](Cell cell, NodeRecord node) {
        return node.param2 < FIRST_TILTED_FACEDIR &&
               world.get_node(cell.below()).group(sand) != 0 &&
               grow_column(world, table, cell, cactus);
    };
    core.rules.register_abm({
        .label = "Grow cactus",
        .nodenames = {"default:cactus"},
        .neighbors = {"group:sand", "default:dirt_dry", "default:dirt_with_dry_grass"},
        .interval = 12,
        .chance = 83,
        .action = [&table](Cell cell, NodeRecord node,
                           ObjectCounts) { table.grow_cactus(cell, node); },
    });
}

void register_papyrus_growth(Core& core, Default& table) {
    const Texts soils = {"default:dirt", "default:dirt_with_grass"};
    const NodeRecord papyrus = core.items.node("default:papyrus");
    const NodeSet soil = core.items.node_set(soils), water = core.items.node_set({"group:water"});
    // The soil test comes before the water search, which looks through many more cells. Water is
    // sought around the soil cell, not around the plant.
    table.grow_papyrus = [&world = core.world, &table, papyrus, soil, water](Cell cell,
                                                                             NodeRecord) {
        return soil.contains(world.get_node(cell.below())) &&
               world.find_node_near(cell.below(), PAPYRUS_WATER_REACH, water) &&
               grow_column(world, table, cell, papyrus);
    };
    core.rules.register_abm({
        .label = "Grow papyrus",
        .nodenames = {"default:papyrus"},
        .neighbors = soils,
        .interval = 14,
        .chance = 71,
        .action = [&table](Cell cell, NodeRecord node,
                           ObjectCounts) { table.grow_papyrus(cell, node); },
    });
}

// Leaves.

void decay(Core& core, Cell cell, NodeRecord node) {
    // A node's own item is held back unless it has this group, while other drops, such as a
    // sapling from leaves, still fall.
    const bool drops_itself = node.group("leafdecay_drop") != 0;
    for (const ItemStack& drop : builtin::get_node_drops(core, node.name())) {
        if (drop.name() == node.name() && !drops_itself) continue;
        // At most half a node along each axis, so drops scatter but stay within the cell that
        // decayed.
        const Vector offset = {core.random.uniform(-0.5, 0.5), core.random.uniform(-0.5, 0.5),
                               core.random.uniform(-0.5, 0.5)};
        add_item(core, cell + offset, drop);
    }
    // The cell is emptied first, so that the update then sees it empty and can act on nodes that
    // depended on it.
    core.world.remove_node(cell);
    builtin::nodeupdate(core, cell);
}

void register_leaf_decay(Core& core) {
    const GroupId radius = core.items.group("leafdecay");
    // Unloaded cells count as trunk, so leaves at the edge of the loaded world stay.
    const NodeSet trunk = core.items.node_set({"ignore", "group:tree"});
    core.rules.register_abm({
        .label = "Leaf decay",
        .nodenames = {"group:leafdecay"},
        .neighbors = {"air"},
        .interval = 2,
        .chance = 10,
        .action =
            [&core, radius, trunk](Cell cell, NodeRecord node, ObjectCounts) {
                // Placed nodes are ruled out before the search, which is the costly part. The
                // radius is the node's own "leafdecay" rating, 3 for leaves and apples.
                const bool was_placed = node.param2 != 0;
                if (was_placed || core.world.find_node_near(cell, node.group(radius), trunk))
                    return;
                decay(core, cell, node);
            },
    });
}

// Grass.

constexpr int LEAST_SPREADING_LIGHT = 13;

// The dirt that belongs under that plant or snow; "" for none.
std::string_view ground_under(NodeRecord node) {
    // Snow is told by its name and so is tested before the groups.
    if (node.name() == "default:snow") return "default:dirt_with_snow";
    if (node.group("grass") != 0) return "default:dirt_with_grass";
    if (node.group("dry_grass") != 0) return "default:dirt_with_dry_grass";
    return "";
}

// Dirt copies a covered neighbour within one node, diagonals included, and only without one does
// it go by what stands on it. Dirt under snow with no such neighbour becomes
// "default:dirt_with_snow"; dirt with neither stays as it is. An unknown light level counts as 0
// and stops the spread.
void spread_grass(World& world, Cell cell, NodeSet covered_dirt) {
    if (world.get_node_light(cell.above()).value_or(0) < LEAST_SPREADING_LIGHT) return;
    const std::optional<Cell> neighbour = world.find_node_near(cell, 1, covered_dirt);
    const std::string_view ground =
        neighbour ? world.get_node(*neighbour).name() : ground_under(world.get_node(cell.above()));
    if (!ground.empty()) world.set_node(cell, ground);
}

// Unloaded and unregistered nodes never smother, and they must be ruled out before the definition
// is read. A liquid smothers even if light passes through it.
bool smothers_grass(NodeRecord node) {
    if (node.is_ignore() || !node.is_registered()) return false;
    const NodeDefinition& cover = node.definition();
    const bool passes_light = cover.sunlight_propagates || cover.paramtype == ParamType::light;
    return !passes_light || cover.liquidtype != LiquidType::none;
}

void register_grass_rules(Core& core) {
    World& world = core.world;
    const NodeSet covered_dirt = core.items.node_set({"group:spreading_dirt_type"});
    core.rules.register_abm({
        .label = "Grass spread",
        .nodenames = {"default:dirt"},
        .neighbors = {"air", "group:grass", "group:dry_grass", "default:snow"},
        .interval = 6,
        .chance = 67,
        .action = [&world, covered_dirt](Cell cell, NodeRecord,
                                         ObjectCounts) { spread_grass(world, cell, covered_dirt); },
    });
    // The reverse of the spread: a smothered node returns to plain dirt, which the rule above can
    // cover again once there is light.
    core.rules.register_abm({
        .label = "Grass covered",
        .nodenames = {"group:spreading_dirt_type"},
        .interval = 8,
        .chance = 50,
        .action =
            [&world](Cell cell, NodeRecord, ObjectCounts) {
                if (smothers_grass(world.get_node(cell.above())))
                    world.set_node(cell, "default:dirt");
            },
    });
}

// Moss.

void grow_moss(Core& core, Cell cell, NodeRecord cobble) {
    // Plain cobble gets a facing of 0, while slabs and stairs keep theirs so that they do not turn
    // as they grow mossy.
    const int facing = cobble.name() == "default:cobble" ? 0 : cobble.param2;
    // Turns "stairs:slab_cobble" into "stairs:slab_mossycobble", so each node listed in the rule
    // needs a mossy twin named this way.
    const std::string mossy = replace_all(cobble.name(), "cobble", "mossycobble");
    core.world.set_node(cell, core.items.node(mossy, facing));
}

void register_moss_growth(Core& core) {
    // At 1 in 200 every 16 seconds, a node near water turns mossy after about 3200 seconds on
    // average.
    core.rules.register_abm({
        .label = "Moss growth",
        .nodenames = {"default:cobble", "stairs:slab_cobble", "stairs:stair_cobble"},
        .neighbors = {"group:water"},
        .neighbors_range = 2,
        .interval = 16,
        .chance = 200,
        .action = [&core](Cell cell, NodeRecord node,
                          ObjectCounts) { grow_moss(core, cell, node); },
    });
}

}  // namespace

void load_world_rules(Core& core) {
    // The `weather` flag is read here once to decide on the grass rules, but again at each growth
    // of a column. Changing it after loading therefore affects the plants and not the grass.
    Default& table = core.modules.get<Default>();
    register_lava_cooling(core, table);
    register_cactus_growth(core, table);
    register_papyrus_growth(core, table);
    register_leaf_decay(core);
    // With weather, the climate decides where grass grows.
    if (!table.weather) register_grass_rules(core);
    register_moss_growth(core);
}

}  // namespace tesselund::default_
