// Schematics with their names resolved, ready to be set into a buffer.
#pragma once

#include <optional>
#include <string>
#include <vector>

#include "tesselund/platform/items.h"
#include "tesselund/platform/random.h"
#include "tesselund/platform/world.h"

namespace tesselund::host {

// A missing or malformed file raises an error that names it.
Schematic load_schematic(const std::string& path);

class Stamp {
public:
    // Cells whose node is not registered are left out.
    Stamp(const Schematic& schematic, Items& items);

    // Settles a random rotation.
    static int quarter_turns(Rotation rotation, Random& random);
    Cell size(int turns) const { return turns % 2 ? Cell{size_.z, size_.y, size_.x} : size_; }
    // Draws the same chances whatever the buffer holds, and whatever part of it the buffer covers.
    void press(VoxelBuffer& buffer, Cell corner, int turns, bool force, Random& random) const;

private:
    struct Mark {
        Cell offset;
        ContentId id;
        int param2, prob;
        bool force, is_facedir;
    };

    Cell size_;
    std::vector<Mark> marks_;
};

}  // namespace tesselund::host
