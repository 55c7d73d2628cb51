#include "tesselund/host/services/clock.h"

#include <ctime>

namespace tesselund::host {

std::int64_t HostClock::now() const {
    // Any seed may be a start, and a huge one must still give a date.
    constexpr std::uint64_t seconds_to_year_10000 = 253402300800;
    return start_ ? std::int64_t(*start_ % seconds_to_year_10000) + std::int64_t(game_seconds_)
                  : std::time(nullptr);
}

double HostClock::cpu_seconds() const {
    return start_ ? game_seconds_ : double(std::clock()) / CLOCKS_PER_SEC;
}

}  // namespace tesselund::host
