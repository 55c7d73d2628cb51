// Game time is counted in whole microseconds, so that twenty steps of 0.05 s are exactly a second.
#pragma once

#include <cstdint>

namespace tesselund::host {

using Microseconds = std::int64_t;

inline constexpr Microseconds SECOND = 1'000'000;
// Some 30,000 years: sums of a few such times are still far from overflowing.
inline constexpr Microseconds MAX_MICROSECONDS = SECOND * SECOND * SECOND;

// Negative times, and NaN, count as 0.
constexpr Microseconds to_microseconds(double seconds) {
    const double exact = seconds * SECOND + 0.5;
    return !(exact > 0)                       ? 0
           : exact < double(MAX_MICROSECONDS) ? Microseconds(exact)
                                              : MAX_MICROSECONDS;
}

constexpr double to_seconds(Microseconds time) {
    return double(time) / SECOND;
}

// Comes due once in every period of the time that it is given.
class Interval {
public:
    bool is_due(Microseconds elapsed, Microseconds period) {
        gathered_ += elapsed;
        if (gathered_ < period) return false;
        gathered_ = period > 0 ? gathered_ % period : 0;
        return true;
    }

private:
    Microseconds gathered_ = 0;
};

}  // namespace tesselund::host
