/*
 * Registers the sapling nodes and turns each into a tree once its node timer runs out. Placing a
 * sapling checks protection for the whole future tree, and constructing the node starts a long
 * random wait. When that ends, grow_sapling either starts a shorter wait, where soil or light is
 * lacking, or hands the cell to the grower named in the sapling's SAPLINGS row. The same table
 * drives registration, growth and the loading hook, which gives a timer to saplings that have
 * none.
 */
#include <algorithm>

#include "tesselund/builtin/game/building_site.h"
#include "tesselund/builtin/game/creative_mode.h"
#include "tesselund/builtin/game/protection.h"
#include "tesselund/games5/default/mods/default/assets.h"
#include "tesselund/games5/default/mods/default/default.h"
#include "tesselund/games5/default/mods/default/internal.h"
#include "tesselund/games5/default/mods/default/mapgen.h"
#include "tesselund/games5/default/mods/default/plants.h"
#include "tesselund/games5/default/mods/default/trees.h"

namespace tesselund::default_ {
namespace {

constexpr int LEAST_LIGHT = 2;
constexpr int PROTECTION_INTERVAL = 4;

// Both bounds go into a fresh random draw for each timer, so saplings planted together can ripen
// at different times.
struct Wait {
    int least_seconds, most_seconds;
};

constexpr Wait AFTER_PLANTING = {2400, 4800};
constexpr Wait AFTER_LOADING = {1200, 2400};
// A sapling that lacks soil or light tries again after 4 to 10 minutes, not the 40 to 80 of a new
// planting.
constexpr Wait AFTER_FAILING = {240, 600};

void start_waiting(Core& core, Cell cell, Wait wait) {
    core.world.start_timer(cell, core.random.between(wait.least_seconds, wait.most_seconds));
}

void grow_apple(Core& core, Cell cell) {
    if (has_older_generator(core)) {
        grow_tree(core, cell, core.random.one_in(4));
    } else {
        grow_new_apple_tree(core, cell);
    }
}

void grow_jungle(Core& core, Cell cell) {
    if (has_older_generator(core)) {
        grow_jungle_tree(core, cell);
    } else {
        grow_new_jungle_tree(core, cell);
    }
}

void grow_pine(Core& core, Cell cell) {
    // Snow is looked for when the tree grows, not when the sapling is planted. One node's distance
    // takes in the ground, so a sapling standing on default:dirt_with_snow counts as snowy.
    const NodeSet snow =
        core.items.node_set({"default:snow", "default:snowblock", "default:dirt_with_snow"});
    const bool is_snowy = core.world.find_node_near(cell, 1, snow).has_value();
    if (has_older_generator(core)) {
        grow_pine_tree(core, cell, is_snowy);
    } else if (is_snowy) {
        grow_new_snowy_pine_tree(core, cell);
    } else {
        grow_new_pine_tree(core, cell);
    }
}

struct Sapling {
    std::string_view name, description;
    // What the log calls it.
    std::string_view subject;
    int flammable;
    // What it needs when there is weather.
    double min_heat, min_humidity;
    // The room that its tree takes above it.
    int reach, height;
    // Acacia and aspen point straight at their schematic growers. The other three go through a
    // function here that first picks between the older and the newer generator's tree.
    void (*grow)(Core&, Cell);
};

// clang-format off
constexpr Sapling SAPLINGS[] = {
    {"default:sapling",        "Sapling",             "A sapling",
     2,  5, 20, 2,  6, grow_apple},
    {"default:junglesapling",  "Jungle Sapling",      "A jungle sapling",
     2, 15, 30, 2, 15, grow_jungle},
    {"default:pine_sapling",   "Pine Sapling",        "A pine sapling",
     3,  3, 10, 2, 12, grow_pine},
    {"default:acacia_sapling", "Acacia Tree Sapling", "An acacia sapling",
     2, 20, 20, 4,  6, grow_new_acacia_tree},
    {"default:aspen_sapling",  "Aspen Tree Sapling",  "An aspen sapling",
     3,  7, 22, 2, 12, grow_new_aspen_tree},
};
// clang-format on

bool is_too_harsh(Core& core, Cell cell, const Sapling& sapling) {
    // One value below its minimum is enough to refuse, while a value equal to it passes: an apple
    // sapling grows at heat 5 and humidity 20, but not at heat 4. Without weather the climate is
    // not read at all.
    return core.modules.get<Default>().weather &&
           (core.world.get_heat(cell) < sapling.min_heat ||
            core.world.get_humidity(cell) < sapling.min_humidity);
}

NodeDefinition definition_of(Core& core, const Sapling& sapling) {
    NodeDefinition node =
        plant(image_of(sapling.name), sapling.description, {-0.3, -0.5, -0.3, 0.3, 0.35, 0.3},
              {{"snappy", 2},
               {"dig_immediate", 3},
               {"flammable", sapling.flammable},
               {"attached_node", 1},
               {"sapling", 1}});
    // The callback keeps a reference to the table row, so the row must outlive the node
    // definition. The rows of SAPLINGS do, being static.
    node.on_place = [&core, &sapling](ItemStack stack, ObjectRef placer,
                                      const PointedThing& pointed) {
        // Offsets from the sapling's cell, starting one node above it. Acacia, with reach 4 and
        // height 6, gives (-4, 1, -4) to (4, 6, 4).
        const Area volume = {{-sapling.reach, 1, -sapling.reach},
                             {sapling.reach, sapling.height, sapling.reach}};
        return sapling_on_place(core, std::move(stack), placer, pointed, sapling.name, volume,
                                PROTECTION_INTERVAL);
    };
    // sapling_on_place starts no timer itself, so a new sapling depends on this hook to begin its
    // wait.
    node.on_construct = [&core](Cell cell) { start_waiting(core, cell, AFTER_PLANTING); };
    node.on_timer = [&core](Cell cell, double) {
        grow_sapling(core, cell);
        // The timer is not asked to repeat, because grow_sapling has already drawn a new wait
        // where another try is due.
        return false;
    };
    return node;
}

}  // namespace

// Unknown light counts as 0, which is below LEAST_LIGHT, so the sapling waits instead of growing.
bool can_grow(Core& core, Cell cell) {
    return core.world.get_node(cell.below()).group("soil") != 0 &&
           core.world.get_node_light(cell).value_or(0) >= LEAST_LIGHT;
}

void grow_sapling(Core& core, Cell cell) {
    if (!can_grow(core, cell)) {
        start_waiting(core, cell, AFTER_FAILING);
        return;
    }
    // The row is found by the node that stands in the cell now. A node that is not in the table
    // ends the call with no tree and no new timer.
    const Sapling* sapling =
        std::ranges::find(SAPLINGS, core.world.get_node(cell).name(), &Sapling::name);
    // In too harsh a climate it gets no new timer, and so waits until its block is next loaded.
    if (sapling == std::end(SAPLINGS) || is_too_harsh(core, cell, *sapling)) return;
    core.log.action(sapling->subject, " grows into a tree at ", cell);
    sapling->grow(core, cell);
}

ItemStack sapling_on_place(Core& core, ItemStack stack, ObjectRef placer,
                           const PointedThing& pointed, std::string_view sapling_name, Area volume,
                           int interval) {
    if (!pointed.is_node()) return stack;
    const std::optional<Cell> cell = builtin::cell_to_build_in(core, pointed);
    if (!cell) return stack;

    const std::string name = placer.get_player_name();
    // The tree's volume begins above the cell, so the cell's own protection needs this separate
    // check.
    if (builtin::refuse_if_protected(core, *cell, name)) return stack;
    // The relative volume is moved to the chosen cell: an acacia at (10, 5, 10) is checked from
    // (6, 6, 6) to (14, 11, 14).
    if (intersects_protection(core, {*cell + volume.min, *cell + volume.max}, name, interval)) {
        record_protection_violation(core, *cell, name);
        core.players.chat_send_player(name, "Tree will intersect protection");
    } else if (core.world.set_node(*cell, sapling_name)) {
        // The item is spent only once the node is really set; every refusal hands the stack back
        // untouched.
        builtin::spend_one(core, stack);
    }
    return stack;
}

void load_saplings(Core& core) {
    Texts names;
    for (const Sapling& sapling : SAPLINGS) {
        core.items.register_node(sapling.name, definition_of(core, sapling));
        names.emplace_back(sapling.name);
    }
    core.rules.register_lbm({
        .name = "default:convert_saplings_to_node_timer",
        .nodenames = std::move(names),
        // A sapling whose block kept its timer keeps it, with the time it has waited.
        .action =
            [&core](Cell cell, NodeRecord) {
                // This also picks up a sapling that a harsh climate left without a timer, and
                // gives it another 20 to 40 minutes.
                if (!core.world.get_timer(cell)) start_waiting(core, cell, AFTER_LOADING);
            },
    });
}

}  // namespace tesselund::default_
