#include "tesselund/games5/default/mods/tnt/shells.h"

namespace tesselund::tnt {

void Shells::grow_to(int shells) {
    while (shells_ < shells) append_shell(++shells_);
}

// Each pair of faces leaves out the edges that the pairs before it hold.
void Shells::append_shell(int n) {
    for (const int x : {-n, n})
        for (int y = -n; y <= n; ++y)
            for (int z = -n; z <= n; ++z) offsets_.push_back({x, y, z});
    for (const int y : {-n, n})
        for (int x = 1 - n; x < n; ++x)
            for (int z = -n; z <= n; ++z) offsets_.push_back({x, y, z});
    for (const int z : {-n, n})
        for (int x = 1 - n; x < n; ++x)
            for (int y = 1 - n; y < n; ++y) offsets_.push_back({x, y, z});
}

}  // namespace tesselund::tnt
