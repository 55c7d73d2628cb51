// The order in which a blast visits the cells around its centre.
#pragma once

#include <cstddef>
#include <vector>

#include "tesselund/platform/position.h"

namespace tesselund::tnt {

// The offsets of ever larger hollow cubes, the innermost first. The centre is not among them.
class Shells {
public:
    // How many offsets the first `shells` shells have.
    static constexpr std::size_t size_of(int shells) {
        const std::size_t edge = 2 * std::size_t(shells) + 1;
        return edge * edge * edge - 1;
    }

    void grow_to(int shells);
    Cell operator[](std::size_t index) const { return offsets_[index]; }

private:
    void append_shell(int n);

    std::vector<Cell> offsets_;
    int shells_ = 0;
};

}  // namespace tesselund::tnt
