// Taking apart what was typed after a command, and echoing it in a reply.
#pragma once

#include <optional>
#include <string>
#include <string_view>

namespace tesselund::builtin {

// The text up to the first space, and what follows. Either may be empty.
struct Words {
    std::string_view first, rest;

    bool has_both() const { return !first.empty() && !rest.empty(); }
};

// Drops one space between the two; any further ones belong to the rest.
Words split_at_space(std::string_view text);
// Drops all the spaces between the two.
Words split_at_spaces(std::string_view text);

std::string_view skip_spaces(std::string_view text);
// Moves past the run of those characters at the front of `rest`, and gives it.
std::string_view take_run(std::string_view& rest, std::string_view characters);
// The same for a run of digits. Nothing when there is none, and infinity for a run too long to be
// read, which is still a number, and larger than any limit.
std::optional<double> take_digits(std::string_view& rest);

// Between double quotes, and otherwise as it was typed.
std::string in_quotes(std::string_view text);
// Two digits at least.
std::string zero_padded(int number);

}  // namespace tesselund::builtin
