/*
 * Converts numbers to text and back, and cuts, joins, wraps, quotes and colors text. The functions
 * share no state but build on one another: replacing and wrapping start from the split, and the
 * quoting and its reader mirror each other through the same backslash escapes. The readers answer
 * with nothing on malformed input and leave it to the caller to raise an error.
 */
#include "tesselund/platform/text.h"

#include <charconv>
#include <cmath>

namespace tesselund {
namespace {

// Coloring writes this mark and stripping searches for it, so both depend on its exact form. A
// color and a closing parenthesis follow it.
constexpr std::string_view COLOR_ESCAPE = "\x1b(c@";

// A backslash and three decimal digits.
void append_number(std::string& text, int code) {
    // Small codes are padded to three digits because read_escape takes up to three: 27 becomes
    // \027, and a digit after it stays apart.
    text += {'\\', char('0' + code / 100), char('0' + code / 10 % 10), char('0' + code % 10)};
}

void append_escaped_control(std::string& text, char c) {
    switch (c) {
        case '\n': text += "\\n"; return;
        case '\r': text += "\\r"; return;
        case '\t': text += "\\t"; return;
        default: append_number(text, c);
    }
}

// Reads what follows a backslash.
std::optional<char> read_escape(std::string_view& rest) {
    if (rest.empty()) return {};
    if (is_digit(rest.front())) {
        unsigned char byte = 0;
        const std::string_view digits = rest.substr(0, 3);
        const auto [end, error] = std::from_chars(digits.begin(), digits.end(), byte);
        // The byte's type sets the limit: \255 is read, while \256 overflows and is refused.
        if (error != std::errc{}) return {};
        rest.remove_prefix(end - digits.begin());
        return char(byte);
    }
    const char c = rest.front();
    rest.remove_prefix(1);
    // Other characters stand for themselves, which covers both quote marks, the backslash and an
    // escaped line break.
    return c == 'n' ? '\n' : c == 'r' ? '\r' : c == 't' ? '\t' : c;
}

}  // namespace

std::string number_to_text(double number) {
    if (number == 0) return "0";  // Never "-0".
    char text[32];
    // Fourteen significant digits hide rounding noise: 0.1 + 0.2 gives "0.3". Text that must keep
    // every bit needs another way, as in serialize.
    return {text, std::to_chars(text, std::end(text), number, std::chars_format::general, 14).ptr};
}

std::string number_to_fixed(double number, int decimals) {
    // The largest double has 309 digits before the point. The 2 more are for the sign and the
    // point, so the number fits as long as the decimals are not negative.
    constexpr int most_whole_digits = 309;
    std::string text(most_whole_digits + 2 + decimals, '\0');
    char* first = text.data();
    text.resize(
        std::to_chars(first, first + text.size(), number, std::chars_format::fixed, decimals).ptr -
        first);
    return text;
}

std::optional<double> to_number(std::string_view text) {
    text = trim(text);
    const bool negative = text.starts_with('-');
    // from_chars takes neither a plus sign nor a 0x prefix, so both are cut off first. The minus
    // goes too, to allow -0x10, and is applied at the end.
    if (negative || text.starts_with('+')) text.remove_prefix(1);
    const bool hex = text.starts_with("0x") || text.starts_with("0X");
    if (hex) text.remove_prefix(2);
    // from_chars would accept a second minus, so "--5" and "0x-5" are refused here.
    if (text.empty() || text.starts_with('-')) return {};
    double number = 0;
    const auto [end, error] =
        std::from_chars(text.begin(), text.end(), number,
                        hex ? std::chars_format::hex : std::chars_format::general);
    // Refuses a tail as in "12x", a number out of range, and the words inf and nan, which
    // from_chars reads.
    if (error != std::errc{} || end != text.end() || !std::isfinite(number)) return {};
    return negative ? -number : number;
}

Texts split(std::string_view text, std::string_view delimiter, EmptyPieces empty_pieces) {
    Texts pieces;
    while (true) {
        // An empty delimiter would match at 0 forever without moving on, so the text is then one
        // piece.
        const std::size_t end = delimiter.empty() ? text.npos : text.find(delimiter);
        const std::string_view piece = text.substr(0, end);
        if (!piece.empty() || empty_pieces == EmptyPieces::keep) pieces.emplace_back(piece);
        if (end == text.npos) return pieces;
        text.remove_prefix(end + delimiter.size());
    }
}

// The result is a view into the given text and must not outlive it.
std::string_view trim(std::string_view text) {
    while (!text.empty() && is_space(text.front())) text.remove_prefix(1);
    while (!text.empty() && is_space(text.back())) text.remove_suffix(1);
    return text;
}

std::string lower(std::string_view text) {
    std::string lowered(text);
    for (char& c : lowered) {
        // Only A to Z change; the bytes of other UTF-8 letters pass as they are.
        if (c >= 'A' && c <= 'Z') c += 'a' - 'A';
    }
    return lowered;
}

std::string replace_all(std::string_view text, std::string_view from, std::string_view to) {
    // Empty pieces must be kept, or neighboring matches would merge: "a,,b" has to become "a;;b".
    return join(split(text, from, EmptyPieces::keep), to);
}

Texts wrap_text(std::string_view text, std::size_t width) {
    Texts lines;
    for (const std::string& paragraph : split(text, "\n", EmptyPieces::keep)) {
        // Each paragraph opens a line of its own, so blank lines survive.
        lines.emplace_back();
        for (const std::string& word : split(paragraph, " ")) {
            if (lines.back().empty()) {
                // The first word is taken whatever its length, so one that is wider than the width
                // stands unbroken.
                lines.back() = word;
            } else if (lines.back().size() + 1 + word.size() <= width) {
                // The width counts bytes and includes the space: at width 7, "ab" and "cde" share
                // a line of 6, and "fgh" would make it 10.
                lines.back() += ' ' + word;
            } else {
                lines.push_back(word);
            }
        }
    }
    return lines;
}

std::string quote(std::string_view text) {
    std::string quoted = "\"";
    for (const char c : text) {
        if (c == '"' || c == '\\') quoted += '\\';
        is_control(c) ? append_escaped_control(quoted, c) : quoted.push_back(c);
    }
    quoted += '"';
    return quoted;
}

std::optional<std::string> read_quoted(std::string_view& rest) {
    if (!rest.starts_with('"') && !rest.starts_with('\'')) return {};
    const char mark = rest.front();
    std::string text;
    // Reads ahead on a copy, so the caller's view moves only once the closing mark is found.
    for (std::string_view ahead = rest.substr(1); !ahead.empty();) {
        const char c = ahead.front();
        ahead.remove_prefix(1);
        if (c == mark) {
            rest = ahead;
            return text;
        }
        const std::optional<char> meant = c == '\\' ? read_escape(ahead) : c;
        // A bare line break fails the text. An escaped one passes, since c is then the backslash.
        if (!meant || c == '\n') break;
        text += *meant;
    }
    return {};
}

std::string escape_controls(std::string_view text) {
    // The second control block, U+0080 to U+009F, is two bytes in UTF-8: 0xC2 and 0x80 to 0x9F.
    const auto is_wide_control = [&](std::size_t i) {
        return text[i] == '\xC2' && i + 1 < text.size() && (unsigned char)(text[i + 1]) >= 0x80 &&
               (unsigned char)(text[i + 1]) <= 0x9F;
    };
    std::string escaped;
    for (std::size_t i = 0; i < text.size(); ++i) {
        if (is_wide_control(i)) {
            // The second byte alone is the code: 0xC2 0x85 stands for U+0085 and becomes \133.
            append_number(escaped, (unsigned char)(text[++i]));
        } else if (is_control(text[i])) {
            append_escaped_control(escaped, text[i]);
        } else {
            escaped.push_back(text[i]);
        }
    }
    return escaped;
}

std::string colorize(std::string_view color, std::string_view text) {
    // Ends by setting white, so colors don't nest: what follows an inner colored text is white,
    // not the outer color.
    return concat(COLOR_ESCAPE, color, ")", text, COLOR_ESCAPE, "#ffffff)");
}

std::string strip_colors(std::string_view text) {
    std::string plain;
    while (true) {
        const std::size_t start = text.find(COLOR_ESCAPE);
        const std::size_t end = text.find(')', start);
        // With no mark, the search from npos finds nothing either, so one test covers both cases.
        // A mark that is never closed stays in the text.
        if (end == text.npos) return plain += text;
        plain += text.substr(0, start);
        text.remove_prefix(end + 1);
    }
}

}  // namespace tesselund
