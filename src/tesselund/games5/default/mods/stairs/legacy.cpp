/*
 * Converts old upside-down nodes in two steps that share the `Legacy` record. `load_legacy` must
 * run first, as it creates the record; `register_legacy_node` then puts each old name in the group
 * that the periodic rule looks for, with today's name in `extra`.
 */
#include "tesselund/games5/default/mods/stairs/legacy.h"

#include "tesselund/games5/default/mods/stairs/placement.h"

namespace tesselund::stairs {
namespace {

// Fixed when the module loads, and so the same for the materials of later modules.
struct Legacy {
    bool replaced = false;
};

void replace(Core& core, Cell cell, NodeRecord old_node) {
    const auto name = old_node.definition().extra["replace_name"].text();
    if (!name) return;
    // The old param2 is an upright facedir: 1 becomes `FACEDIR_UPSIDE_DOWN` + 3, as left and right
    // swap.
    NodeRecord node = core.items.node(*name, upside_down(old_node.param2));
    node.param1 = old_node.param1;
    core.world.set_node(cell, node);
}

}  // namespace

void load_legacy(Core& core) {
    Legacy& legacy = core.modules.emplace<Legacy>();
    legacy.replaced = core.settings.is_on("enable_stairs_replace_abm");
    if (!legacy.replaced) return;
    core.rules.register_abm({
        .label = "Slab replace",
        .nodenames = {"group:slabs_replace"},
        .interval = 16,
        .chance = 1,
        .action = [&core](Cell cell, NodeRecord node, ObjectCounts) { replace(core, cell, node); },
    });
}

void register_legacy_node(Core& core, std::string_view name) {
    if (!core.modules.get<Legacy>().replaced) return;
    core.items.register_node(
        concat(":", name, "upside_down"),
        {.groups = {{"slabs_replace", 1}}, .extra = Value::record({{"replace_name", name}})});
}

}  // namespace tesselund::stairs
