/*
 * Registers two sponge nodes and, with `liquid_real` on, the rules and recipes that make them
 * useful. Drying works from two sides: one rule starts at water that touches a sponge and removes
 * that water, while another starts at each sponge and clears the liquid within its reach.
 */
#include "tesselund/games5/default/mods/sponge/sponge.h"
#include "tesselund/platform/core.h"

namespace tesselund::sponge {
namespace {

void register_sponge(Core& core, std::string_view name, std::string description, Tile tile,
                     Groups groups) {
    core.items.register_node(name, {.description = std::move(description),
                                    .tiles = {std::move(tile)},
                                    .paramtype = ParamType::light,
                                    .sunlight_propagates = true,
                                    .groups = std::move(groups)});
}

void load_nodes(Core& core) {
    register_sponge(core, "sponge:sponge", "Sponge", "sponge.png",
                    {{"snappy", 2}, {"flammable", 1}});
    register_sponge(core, "sponge:iron", "Iron Sponge", "iron_sponge.png", {{"cracky", 2}});
    core.items.register_alias("sponge:iron_sponge", "sponge:iron");
}

void register_soaking(Core& core, const std::string& sponge, int reach, const Texts& liquid_names) {
    const NodeSet liquids = core.items.node_set(liquid_names);
    // The action runs long after this function has returned, so `reach` and `liquids` are copied
    // into it, while `core` is held by reference and must outlive the rule.
    const auto soak = [&core, reach, liquids](Cell cell, NodeRecord, ObjectCounts) {
        for (const Cell wet : core.world.find_nodes_in_area(Area::around(cell, reach), liquids)) {
            core.world.remove_node(wet);
        }
    };
    core.rules.register_abm({.nodenames = {sponge}, .interval = 1, .chance = 1, .action = soak});
}

void load_rules(Core& core) {
    const Texts water = {"default:water_source", "default:water_flowing"};
    // Lava is not listed here, so only the iron sponge's own soaking rule removes it.
    core.rules.register_abm({
        .nodenames = water,
        .neighbors = {"sponge:sponge", "sponge:iron"},
        .interval = 1,
        .chance = 1,
        .action = [&core](Cell cell, NodeRecord, ObjectCounts) { core.world.remove_node(cell); },
    });
    register_soaking(core, "sponge:sponge", 1, water);
    register_soaking(core, "sponge:iron", 2,
                     {"default:water_source", "default:water_flowing", "default:lava_source",
                      "default:lava_flowing"});
}

std::vector<Texts> wrapped(const std::string& centre, const std::string& around) {
    return {{around, around, around}, {around, centre, around}, {around, around, around}};
}

void load_recipes(Core& core) {
    core.crafts.register_shaped("sponge:sponge", wrapped("default:mese", "default:leaves"));
    // The centre is a finished sponge, so one iron sponge costs one mese, eight leaves and eight
    // steel ingots in all.
    core.crafts.register_shaped("sponge:iron", wrapped("sponge:sponge", "default:steel_ingot"));
}

void load(Core& core) {
    load_nodes(core);
    // The nodes are registered before this check, so sponges already placed stay known nodes when
    // the setting is off.
    if (!core.settings.is_on("liquid_real")) return;
    load_rules(core);
    load_recipes(core);
}

}  // namespace

Module module() {
    return {.name = "sponge", .depends = {"default"}, .load = load};
}

}  // namespace tesselund::sponge
