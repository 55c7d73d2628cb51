// Rules by which the world changes on its own.
#pragma once

#include <deque>
#include <functional>
#include <optional>
#include <string>

#include "tesselund/platform/node.h"
#include "tesselund/platform/text.h"

namespace tesselund {

class Modules;

// The active objects in a node's block, and in that block with the 26 around it.
struct ObjectCounts {
    int in_block = 0, wider = 0;
};

// A periodic rule: every `interval` seconds, one in `chance` of the matching nodes of the active
// blocks is acted on.
struct AbmDefinition {
    std::string label;
    Texts nodenames;
    // When given, one of them must be within `neighbors_range` (absent: 1) of the node.
    Texts neighbors;
    std::optional<int> neighbors_range;
    double interval = 10;
    int chance = 50;
    // Unless false, a block that turns active makes up for the runs it missed with a better chance.
    std::optional<bool> catch_up;
    std::function<void(Cell, NodeRecord, ObjectCounts)> action;

    std::string mod_origin;  // Set by the registration.
};

// A load-time rule: it runs on the matching nodes of each block that is loaded from storage.
struct LbmDefinition {
    std::string name;
    Texts nodenames;
    std::function<void(Cell, NodeRecord)> action;

    std::string mod_origin;  // Set by the registration.
};

class Rules {
public:
    explicit Rules(const Modules& modules) : modules_(modules) {}

    void register_abm(AbmDefinition rule);
    void register_lbm(LbmDefinition rule);
    const std::deque<AbmDefinition>& registered_abms() const { return abms_; }
    const std::deque<LbmDefinition>& registered_lbms() const { return lbms_; }

private:
    const Modules& modules_;
    std::deque<AbmDefinition> abms_;
    std::deque<LbmDefinition> lbms_;
};

}  // namespace tesselund
