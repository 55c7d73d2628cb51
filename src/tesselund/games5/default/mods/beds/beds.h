// Beds: a player who lies in one at night respawns there, and the night ends when all are asleep.
#pragma once

#include <functional>
#include <map>
#include <string>

#include "tesselund/platform/core.h"

namespace tesselund::beds {

Module module();

struct Sleeper {
    // The foot of the bed.
    Cell bed;
    PhysicsOverride physics_awake;
};

// The module's table: core.modules.get<beds::Beds>()
struct Beds {
    explicit Beds(Core& core) : core(core) {}

    // Loads the player's stored spawn point into `spawn`.
    void read_spawns(ObjectRef joined);
    // Makes each sleeper's position their spawn point and stores it, unless the place is protected
    // against them.
    void set_spawns();
    // Has nothing left to do: `set_spawns` stores each point at once.
    void save_spawns() const {}

    Core& core;
    std::map<std::string, Position, std::less<>> spawn;
    // Those who lie in a bed, by name.
    std::map<std::string, Sleeper, std::less<>> player;
};

}  // namespace tesselund::beds
