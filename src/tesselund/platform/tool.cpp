/*
 * Computes how fast a node is dug and at what wear, and how many hit points a punch takes, from a
 * tool's capabilities and the target's groups. Both functions only read their arguments and return
 * the result, so wearing the tool or hurting the target is left to the caller.
 */
#include "tesselund/platform/tool.h"

#include <algorithm>

#include "tesselund/platform/item_stack.h"
#include "tesselund/platform/position.h"

namespace tesselund {

DigParams get_dig_params(const Groups& groups, const ToolCapabilities& tool) {
    if (const int immediate = groups.get("dig_immediate")) {
        return {.diggable = true, .time = immediate >= 3 ? 0 : 0.5};
    }
    DigParams best;
    for (const auto& [group, capability] : tool.groupcaps) {
        const auto time = capability.times.find(groups.get(group));
        if (time == capability.times.end() || groups.get("level") > capability.maxlevel.value_or(1))
            continue;
        // On equal times the capability met first stays. The map is sorted by name, so the
        // alphabetically first group wins, even if it wears the tool more.
        if (best.diggable && best.time <= time->second) continue;
        // Just enough that the last of its uses takes the tool past MAX_WEAR.
        best = {.diggable = true,
                .time = time->second,
                .wear = capability.uses > 0 ? MAX_WEAR / capability.uses + 1 : 0};
    }
    return best;
}

int get_punch_damage(const ArmorGroups& armor, const ToolCapabilities& tool,
                     double time_from_last_punch) {
    if (armor.get("immortal") != 0) return 0;
    // Half an interval gives half strength: an amount of 5 against armor 100 makes 2.5, which is
    // floored to 2.
    const double strength = time_from_last_punch >= tool.full_punch_interval
                                ? 1
                                : std::max(0.0, time_from_last_punch / tool.full_punch_interval);
    double damage = 0;
    for (const auto& [group, amount] : tool.damage_groups)
        damage += amount * strength * armor.get(group) / 100;
    // Binary fractions can leave a sum just below the whole number it stands for, and flooring
    // that would lose a full hit point.
    constexpr double rounding_error = 1e-9;
    return std::max(0, floor_to_int(damage + rounding_error));
}

}  // namespace tesselund
