// Reads the words of a typed line. What is wrong with one raises an error, which never repeats the
// word: it may be a password typed in the wrong place.
#pragma once

#include <optional>
#include <string>
#include <string_view>

#include "tesselund/platform/form.h"
#include "tesselund/platform/position.h"

namespace tesselund::console {

// Words are parted by spaces, and double quotes keep them together.
class Arguments {
public:
    explicit Arguments(std::string_view text) : rest_(text) {}

    bool at_end() const { return trim(rest_).empty(); }
    // Raises an error when words are left.
    void finish() const;

    // `what` names the word in the error that its absence raises.
    std::string word(std::string_view what);
    std::optional<std::string> optional_word();
    // All that is left, as it was typed.
    std::string_view rest();

    double number(std::string_view what);
    int whole(std::string_view what, int lowest, int highest);
    Position position();
    Cell cell();
    // POS or POS..POS
    Area area();
    // The step to the neighbour on that side; up when no word is left.
    Cell face();
    // FIELD=VALUE for every word that is left.
    Fields fields();

private:
    std::string_view rest_;
};

int read_whole(std::string_view word, std::string_view what, int lowest, int highest);
// Three finite numbers, parted by commas.
Vector read_vector(std::string_view word);
// A position inside the map; one between whole numbers names the cell that holds it.
Cell read_cell(std::string_view word);

}  // namespace tesselund::console
