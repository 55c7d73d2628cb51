// Flames, flint and steel, and the rules by which fire spreads and goes out.
#pragma once

#include <map>
#include <string_view>

#include "tesselund/platform/core.h"

namespace tesselund::fire {

Module module();

inline constexpr char BASIC_FLAME[] = "fire:basic_flame";
inline constexpr char PERMANENT_FLAME[] = "fire:permanent_flame";

// The world is cut into cubes of this edge, and the flames of one cube share one looped sound.
inline constexpr int D = 6;

// The module's table: core.modules.get<fire::Fire>()
struct Fire {
    struct Playing {
        SoundHandle handle;
        std::string_view name;
    };

    explicit Fire(Items& items) : basic_flames(items.node_set({BASIC_FLAME})) {}

    const NodeSet basic_flames;
    // By the low corner of the cube.
    std::map<Cell, Playing> sounds;
};

// The cube that holds the cell.
Area get_area_p0p1(Cell cell);
// Starts, changes or stops the sound of that cube, by the number of basic flames in it.
void update_sounds_around(Core& core, Cell cell);

}  // namespace tesselund::fire
