// What doors and trapdoors share: each is a leaf that swings, and may be locked to its owner.
#pragma once

#include <functional>
#include <map>
#include <string>
#include <string_view>

#include "tesselund/games5/default/mods/doors/doors.h"

namespace tesselund::doors {

struct Leaf {
    bool (*is_open)(Core&, Cell, NodeRecord);
    // Opens or closes it, whoever asks.
    void (*swing)(Core&, Cell, NodeRecord);
    OpenTest can_open;
};

// The module's table: the doors and trapdoors, under the names of all their nodes.
struct Leaves {
    std::map<std::string, Leaf, std::less<>> by_node;
};

// "doors:" goes in front of a name that has no module part.
std::string full_name(std::string_view name);
// Raises an error when there are none.
void require_groups(std::string_view name, const Groups& groups);

// Makes the node turn with its placer, and swing at a right click. A locked one withstands blasts
// and only its owner digs it; any other comes out of a blast as one `item`.
void hinge(Core& core, NodeDefinition& node, const std::string& item, bool locked);
void lock(Core& core, Cell cell, ObjectRef owner);
void play_swing_sound(Core& core, Cell cell, const Value& sound_name);

}  // namespace tesselund::doors
