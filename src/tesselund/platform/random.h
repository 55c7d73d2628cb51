// The source of all chance. One seed gives one sequence on every machine.
#pragma once

#include <cstdint>
#include <iterator>
#include <string_view>

namespace tesselund {

// Scrambles a number, so that seeds which differ in one bit have nothing in common.
constexpr std::uint64_t scramble(std::uint64_t bits) {
    bits = (bits ^ (bits >> 30)) * 0xbf58476d1ce4e5b9;
    bits = (bits ^ (bits >> 27)) * 0x94d049bb133111eb;
    return bits ^ (bits >> 31);
}

constexpr std::uint64_t hash_text(std::string_view text) {
    std::uint64_t hash = text.size();
    for (const char c : text) hash = scramble(hash + std::uint8_t(c));
    return hash;
}

// C++ fixes no order for a call's arguments or an operator's operands: draw in separate statements,
// or inside braces, which do run from left to right.
class Random {
public:
    explicit Random(std::uint64_t seed = 0) : state_(scramble(seed)) {}

    std::uint64_t bits() { return scramble(state_ += 0x9e3779b97f4a7c15); }
    // A whole number with both bounds included; `low` when the range is empty.
    int between(int low, int high) {
        if (high <= low) return low;
        const auto size = std::uint64_t(std::int64_t(high) - low + 1);
        return int(low + std::int64_t(((bits() >> 32) * size) >> 32));
    }
    bool one_in(int chance) { return between(1, chance) == 1; }
    // From 0 up to but not including 1.
    double fraction() { return double(bits() >> 11) * 0x1p-53; }
    double uniform(double low, double high) { return low + (high - low) * fraction(); }
    // One element of a list that is not empty.
    template <class List>
    const auto& pick(const List& list) {
        return list[between(0, int(std::size(list)) - 1)];
    }

private:
    std::uint64_t state_;
};

}  // namespace tesselund
