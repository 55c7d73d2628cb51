/*
 * Cuts typed text into pieces, mostly as views that are valid only as long as the text behind
 * them. take_run does the cutting for skip_spaces and take_digits, and moves its caller's view
 * forward.
 */
#include "tesselund/builtin/game/commands/parameters.h"

#include <limits>

#include "tesselund/platform/text.h"

namespace tesselund::builtin {

Words split_at_space(std::string_view text) {
    const std::size_t space = text.find(' ');
    if (space == text.npos) return {text, ""};
    return {text.substr(0, space), text.substr(space + 1)};
}

Words split_at_spaces(std::string_view text) {
    const Words words = split_at_space(text);
    return {words.first, skip_spaces(words.rest)};
}

std::string_view skip_spaces(std::string_view text) {
    take_run(text, " ");
    return text;
}

std::string_view take_run(std::string_view& rest, std::string_view characters) {
    // When the whole text is of those characters the search gives npos, which substr cuts down to
    // the length, so everything is taken.
    const std::string_view run = rest.substr(0, rest.find_first_not_of(characters));
    rest.remove_prefix(run.size());
    return run;
}

std::optional<double> take_digits(std::string_view& rest) {
    const std::string_view digits = take_run(rest, "0123456789");
    if (digits.empty()) return std::nullopt;
    return to_number(digits).value_or(std::numeric_limits<double>::infinity());
}

std::string in_quotes(std::string_view text) {
    return concat('"', text, '"');
}

std::string zero_padded(int number) {
    return concat(number < 10 ? "0" : "", number);
}

}  // namespace tesselund::builtin
