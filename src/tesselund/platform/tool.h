// What a tool can dig and how hard it hits.
#pragma once

#include <functional>
#include <map>
#include <optional>
#include <string>

#include "tesselund/platform/groups.h"

namespace tesselund {

struct DigCapability {
    // Seconds by the node's rating; a rating without an entry cannot be dug.
    std::map<int, double> times;
    // The digs that wear the tool out; 0 for no wear.
    int uses = 0;
    // The highest rating in group "level" that is dug; absent counts as 1.
    std::optional<int> maxlevel;
};

struct ToolCapabilities {
    double full_punch_interval = 1.4;
    int max_drop_level = 0;
    std::map<std::string, DigCapability, std::less<>> groupcaps;
    DamageGroups damage_groups;
};

struct DigParams {
    bool diggable = false;
    double time = 0;
    int wear = 0;
};

// By the fastest capability that fits. Group "dig_immediate" yields to anything, without wear.
DigParams get_dig_params(const Groups& groups, const ToolCapabilities& tool);

// The hit points that a punch takes; never negative.
int get_punch_damage(const ArmorGroups& armor, const ToolCapabilities& tool,
                     double time_from_last_punch);

}  // namespace tesselund
