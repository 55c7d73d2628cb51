/*
 * Holds the position helpers that work on text or need more than inline arithmetic. The two
 * readers answer malformed text with an empty result, and `string_to_area` hands each half to
 * `string_to_pos`.
 */
#include "tesselund/platform/position.h"

#include <algorithm>

#include "tesselund/platform/text.h"

namespace tesselund {

Vector normalize(Vector v) {
    const double size = length(v);
    // Dividing the zero vector by its length would give NaN.
    return size == 0 ? v : v / size;
}

bool is_finite(Vector v) {
    return std::isfinite(v.x) && std::isfinite(v.y) && std::isfinite(v.z);
}

// Sorts each axis on its own: (3, 0, 5) and (1, 2, 4) give min (1, 0, 4) and max (3, 2, 5).
Area Area::between(Cell a, Cell b) {
    return {{std::min(a.x, b.x), std::min(a.y, b.y), std::min(a.z, b.z)},
            {std::max(a.x, b.x), std::max(a.y, b.y), std::max(a.z, b.z)}};
}

std::string pos_to_string(Position pos, std::optional<int> decimals) {
    const auto text = [&](double v) {
        return decimals ? number_to_fixed(v, *decimals) : number_to_text(v);
    };
    return concat("(", text(pos.x), ",", text(pos.y), ",", text(pos.z), ")");
}

std::optional<Position> string_to_pos(std::string_view text) {
    text = trim(text);
    if (text.starts_with('(') && text.ends_with(')')) text = text.substr(1, text.size() - 2);
    const Texts numbers = split(replace_all(text, ",", " "), " ");
    if (numbers.size() != 3) return {};
    const auto x = to_number(numbers[0]), y = to_number(numbers[1]), z = to_number(numbers[2]);
    if (!x || !y || !z) return {};
    return Position{*x, *y, *z};
}

std::optional<std::pair<Position, Position>> string_to_area(std::string_view text) {
    const std::size_t close = text.find(')');
    // The first corner ends at the first closing parenthesis. A second corner without its own, as
    // in "(0,0,0) 4,5,6", is refused here.
    if (close == text.npos || !trim(text).ends_with(')')) return {};
    const auto first = string_to_pos(text.substr(0, close + 1));
    const auto second = string_to_pos(text.substr(close + 1));
    if (!first || !second) return {};
    return std::pair{*first, *second};
}

}  // namespace tesselund
