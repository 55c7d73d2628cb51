// Explosives, gunpowder, and the blast itself.
#pragma once

#include <deque>
#include <functional>
#include <map>
#include <optional>
#include <string>

#include "tesselund/platform/core.h"

namespace tesselund::tnt {

Module module();

// One that is left out is made from the explosive's bare name.
struct TntTiles {
    std::optional<std::string> top, bottom, side, burning;
};

struct TntDefinition {
    // "module:name", or a bare name that then lies under "tnt:". Registering cuts it to the bare
    // one.
    std::string name;
    std::string description;
    // Only kept on record: every blast starts at one size, and grows by the explosives it swallows.
    double radius = 0;
    TntTiles tiles;
    std::optional<double> damage_radius;
    bool ignore_protection = false;
    // Nodes that have an `on_blast` are destroyed like any other.
    bool ignore_on_blast = false;
    bool disable_drops = false;
};

// The module's table: core.modules.get<tnt::Tnt>()
struct Tnt {
    // Without it there are only gunpowder and the burning forms.
    bool enable_tnt = false;
    // A blast stops growing at this radius, or after so many seconds of processor time.
    double radius_max = 25;
    double time_max = 3;
    // Whether large blasts melt nodes.
    bool liquid_real = false;

    std::deque<TntDefinition> definitions;
    // For a circuit module: by node name, what to call when the node's signal switches on.
    std::map<std::string, std::function<void(Cell)>, std::less<>> effectors;
};

// Registers the explosive and its burning form. Gives the record as the module keeps it: changes to
// that hold for later blasts.
TntDefinition& register_tnt(Core& core, TntDefinition definition);

// Lights the explosive, with a short fuse, or the gunpowder at the cell. Other nodes stay.
void burn(Core& core, Cell cell);

// Explodes at once, along with every explosive that the blast sets off.
void boom(Core& core, Position pos, const TntDefinition& definition);

}  // namespace tesselund::tnt
