// Texts: joining, splitting, quoting, and the one way between texts and numbers.
#pragma once

#include <concepts>
#include <functional>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

#include "tesselund/platform/position.h"

namespace tesselund {

using Texts = std::vector<std::string>;

// The shortest form with at most 14 significant digits, whatever the locale.
std::string number_to_text(double number);
// Exactly that many digits after the point.
std::string number_to_fixed(double number, int decimals);
// The finite decimal or "0x" number that the whole text spells, white space around it aside.
std::optional<double> to_number(std::string_view text);

// The standard text of a value: what `concat` and the console print make of it.
inline std::string to_text(std::string_view text) {
    return std::string(text);
}
inline std::string to_text(Position pos) {
    return pos_to_string(pos);
}
inline std::string to_text(std::nullopt_t) {
    return "nil";
}
template <class Number>
requires std::is_arithmetic_v<Number> std::string to_text(Number number) {
    if constexpr (std::same_as<Number, bool>) {
        return number ? "true" : "false";
    } else if constexpr (std::same_as<Number, char>) {
        return std::string(1, number);
    } else if constexpr (std::integral<Number>) {
        return std::to_string(number);
    } else {
        return number_to_text(number);
    }
}
template <class T>
std::string to_text(const std::optional<T>& value) {
    return value ? to_text(*value) : to_text(std::nullopt);
}

// concat(name, " digs ", node.name(), " at ", cell)
template <class... Pieces>
std::string concat(const Pieces&... pieces) {
    std::string text;
    ((text += to_text(pieces)), ...);
    return text;
}

enum class EmptyPieces { skip, keep };
Texts split(std::string_view text, std::string_view delimiter, EmptyPieces = EmptyPieces::skip);

template <class Range>
std::string join(const Range& pieces, std::string_view delimiter) {
    std::string text;
    bool first = true;
    for (const auto& piece : pieces) {
        if (!std::exchange(first, false)) text += delimiter;
        text += piece;
    }
    return text;
}

inline bool contains(std::string_view text, std::string_view part) {
    return text.find(part) != text.npos;
}
constexpr bool is_digit(char c) {
    return c >= '0' && c <= '9';
}
constexpr bool is_space(char c) {
    return c == ' ' || (c >= '\t' && c <= '\r');
}
constexpr bool is_control(char c) {
    return (c >= 0 && c < ' ') || c == 127;
}
// A letter of A to Z in either case, a digit or the underscore.
constexpr bool is_word_character(char c) {
    return is_digit(c) || c == '_' || (c >= 'a' && c <= 'z') || (c >= 'A' && c <= 'Z');
}

std::string_view trim(std::string_view text);
// Only the letters A to Z change.
std::string lower(std::string_view text);
std::string replace_all(std::string_view text, std::string_view from, std::string_view to);
// Lines of at most `width` characters, broken at spaces and line feeds; longer words stay whole.
Texts wrap_text(std::string_view text, std::size_t width);

// In double quotes, with quotes, backslashes and control characters escaped.
std::string quote(std::string_view text);
// Reads a text in single or double quotes from the front of `rest`, and moves `rest` past it.
std::optional<std::string> read_quoted(std::string_view& rest);
// With control characters spelled out, so that the text stays on one line.
std::string escape_controls(std::string_view text);

// Wraps the text in the chat's colour escapes; `color` is like "#00ffff".
std::string colorize(std::string_view color, std::string_view text);
std::string strip_colors(std::string_view text);

}  // namespace tesselund
