/*
 * Cuts a typed line into words and turns them into numbers, positions, cells, areas and fields.
 * The unread part is a view that shrinks from the front, so the text behind it must outlive the
 * reader. The typed readers take their words through optional_word, in the order typed. A word is
 * used up even when its conversion then raises an error.
 */
#include "console/arguments.h"

#include "tesselund/platform/error.h"

namespace tesselund::console {
namespace {

// In the order of FACES.
constexpr std::string_view FACE_NAMES[] = {"up", "down", "+x", "-x", "+z", "-z"};

std::string_view without_leading_spaces(std::string_view text) {
    while (!text.empty() && is_space(text.front())) text.remove_prefix(1);
    return text;
}

Position read_position(std::string_view word) {
    const Position pos = read_vector(word);
    if (!is_in_map(pos)) {
        throw Error(concat("The position is outside the map, which ends at ", MAP_LIMIT, "."));
    }
    return pos;
}

}  // namespace

int read_whole(std::string_view word, std::string_view what, int lowest, int highest) {
    const std::optional<double> number = to_number(word);
    // The range is checked before the cast, because turning a double that does not fit into an int
    // is undefined. 2.5 differs from its floor, 2, and is refused.
    if (!number || *number != std::floor(*number) || *number < lowest || *number > highest) {
        throw Error(concat(what, " must be a whole number from ", lowest, " to ", highest, "."));
    }
    return int(*number);
}

Vector read_vector(std::string_view word) {
    // Empty pieces are kept so that a stray comma counts: "1,2,3," makes four pieces and is
    // refused.
    const Texts pieces = split(word, ",", EmptyPieces::keep);
    if (pieces.size() == 3) {
        const auto x = to_number(pieces[0]), y = to_number(pieces[1]), z = to_number(pieces[2]);
        if (x && y && z) return {*x, *y, *z};
    }
    throw Error("Expected X,Y,Z: three finite numbers, parted by commas without spaces.");
}

Cell read_cell(std::string_view word) {
    // The bounds are checked before the rounding, on the position as typed.
    return nearest_cell(read_position(word));
}

void Arguments::finish() const {
    if (!at_end()) throw Error("There are more words than the command takes.");
}

std::optional<std::string> Arguments::optional_word() {
    rest_ = without_leading_spaces(rest_);
    if (rest_.empty()) return std::nullopt;
    std::string word;
    bool quoted = false;
    // A quote toggles the state anywhere in a word and is dropped itself, so a" b"c reads as the
    // one word "a bc". A pair with nothing between gives an empty word, which is not the same as
    // no word. The space that ends a word stays in rest_ for the next call to skip.
    for (; !rest_.empty() && (quoted || !is_space(rest_.front())); rest_.remove_prefix(1)) {
        if (rest_.front() == '"') {
            quoted = !quoted;
        } else {
            word += rest_.front();
        }
    }
    if (quoted) throw Error("A double quote is not closed.");
    return word;
}

std::string Arguments::word(std::string_view what) {
    std::optional<std::string> word = optional_word();
    if (!word) throw Error(concat(what, " is missing."));
    return std::move(*word);
}

std::string_view Arguments::rest() {
    // Empties rest_ as it hands the text over, so at_end() holds afterwards. Quotes are left in.
    return without_leading_spaces(std::exchange(rest_, {}));
}

double Arguments::number(std::string_view what) {
    const std::optional<double> number = to_number(word(what));
    if (!number) throw Error(concat(what, " must be a finite number."));
    return *number;
}

int Arguments::whole(std::string_view what, int lowest, int highest) {
    return read_whole(word(what), what, lowest, highest);
}

Position Arguments::position() {
    return read_position(word("POS"));
}

Cell Arguments::cell() {
    return read_cell(word("POS"));
}

Area Arguments::area() {
    // A single POS gives one piece, which is then both front and back: an area of one cell.
    const Texts corners = split(word("POS"), "..", EmptyPieces::keep);
    if (corners.empty() || corners.size() > 2) throw Error("Expected POS or POS..POS.");
    return Area::between(read_cell(corners.front()), read_cell(corners.back()));
}

Cell Arguments::face() {
    const std::string name = optional_word().value_or("up");
    // The bound comes from FACES while the names come from FACE_NAMES, so the two must stay equal
    // in length as well as in order.
    for (std::size_t i = 0; i < std::size(FACES); ++i) {
        if (FACE_NAMES[i] == name) return FACES[i];
    }
    throw Error(concat("FACE must be one of ", join(FACE_NAMES, ", "), "."));
}

Fields Arguments::fields() {
    Fields fields;
    while (const std::optional<std::string> word = optional_word()) {
        // The first equals sign parts the word: "a=b=c" sets a to "b=c". A later word for the same
        // field replaces the earlier one.
        const std::size_t equals = word->find('=');
        if (equals == 0 || equals == word->npos) {
            throw Error("Expected FIELD=VALUE; a button is NAME= alone.");
        }
        fields[word->substr(0, equals)] = word->substr(equals + 1);
    }
    return fields;
}

}  // namespace tesselund::console
