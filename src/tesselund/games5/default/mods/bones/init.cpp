/*
 * Reads the two sharing times once and gives both loaders the same values, since the start time
 * written at a death is later compared with the delay in the node's timer.
 */
#include "tesselund/games5/default/mods/bones/internal.h"

namespace tesselund::bones {
namespace {

constexpr double DEFAULT_SHARE_TIME = 1200;

void load(Core& core) {
    const double time = core.settings.get_number("share_bones_time").value_or(DEFAULT_SHARE_TIME);
    // Unless set, a quarter of the delay: 300 for 1200.
    const double early = core.settings.get_number("share_bones_time_early").value_or(time / 4);
    load_node(core, {time, early});
    load_death(core, {time, early});
}

}  // namespace

Module module() {
    return {.name = "bones", .depends = {"default"}, .load = load};
}

}  // namespace tesselund::bones
