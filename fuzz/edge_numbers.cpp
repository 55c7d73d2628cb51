// A mutation beside libFuzzer's own: numbers in the text give way to one at some limit. Changing
// bytes blindly would seldom get there in the targets that play the game, which are slow.
#include <algorithm>
#include <cstdint>
#include <random>
#include <string>
#include <string_view>

namespace {

constexpr std::string_view EDGE_NUMBERS[] = {
    "0",          "-1",          "0.5",   "1e-320", "255",   "256",
    "31000",      "-31000",      "31001", "65535",  "65536", "2147483647",
    "2147483648", "-2147483648", "1e19",  "-1e19",  "1e308", "-1e308",
};
constexpr int LONG_RUN = 10;

// One number, or a run of them, since most are read without harm and hide no other.
void replace_numbers(std::string& text, std::minstd_rand& random) {
    const std::string_view edge = EDGE_NUMBERS[random() % std::size(EDGE_NUMBERS)];
    std::size_t from = random() % (text.size() + 1);
    for (int left = random() % 2 ? 1 : LONG_RUN; left > 0; --left) {
        const std::size_t digit = text.find_first_of("0123456789", from);
        if (digit == text.npos) return;
        const std::size_t start = text.find_last_not_of("0123456789.-", digit) + 1;
        text.replace(start, text.find_first_not_of("0123456789.-e", digit) - start, edge);
        from = start + edge.size();
    }
}

}  // namespace

extern "C" std::size_t LLVMFuzzerMutate(std::uint8_t* data, std::size_t size, std::size_t room);

extern "C" std::size_t LLVMFuzzerCustomMutator(std::uint8_t* data, std::size_t size,
                                               std::size_t room, unsigned seed) {
    std::minstd_rand random(seed);
    if (random() % 2 == 0) return LLVMFuzzerMutate(data, size, room);
    std::string text(data, data + size);
    replace_numbers(text, random);
    if (text.size() > room) return LLVMFuzzerMutate(data, size, room);
    std::copy(text.begin(), text.end(), data);
    return text.size();
}
