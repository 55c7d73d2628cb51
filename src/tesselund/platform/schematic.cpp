/*
 * Turns a schematic's text into cells, one trimmed line at a time. The reader works as a small
 * state machine: the size line fixes the length of the data, key lines map characters to cells,
 * and each layer line announces as many rows as the size has in z. The finish step then refuses a
 * text that stopped too early. Errors raised on the way get the file name and line number put in
 * front by the outermost function.
 */
#include "tesselund/platform/schematic.h"

#include <charconv>
#include <map>

#include "tesselund/platform/error.h"
#include "tesselund/platform/text.h"

namespace tesselund {
namespace {

// Bounds the data at 64 * 64 * 64 = 262144 cells, however large the numbers in the text are.
constexpr int MAX_EDGE = 64;

int read_number(std::string_view word, int least, int most) {
    int number = 0;
    const auto [end, error] = std::from_chars(word.begin(), word.end(), number);
    // The check of the end refuses a number with a tail, such as "12x".
    if (error != std::errc{} || end != word.end() || number < least || number > most) {
        throw Error(concat("expected a number from ", least, " to ", most, ", not ", quote(word)));
    }
    return number;
}

class Reader {
public:
    void read_line(std::string_view line) {
        // This comes before the row check, so blank lines and comments may stand between rows, and
        // no row can begin with "#".
        if (line.empty() || line.starts_with('#')) return;
        if (rows_left_ > 0) return read_row(line);
        const Texts words = split(line, " ");
        if (words[0] == "size") return read_size(words);
        if (words[0] == "key") return read_key(words);
        if (line != "layer") throw Error("expected size, key or layer");
        if (++layers_ > schematic_.size.y) throw Error("more layers than the size allows");
        rows_left_ = schematic_.size.z;
    }

    Schematic finish() {
        if (schematic_.data.empty()) throw Error("there is no size");
        if (layers_ < schematic_.size.y || rows_left_ > 0) throw Error("the text ends too early");
        return std::move(schematic_);
    }

private:
    // The upper corner belongs to the area, hence the minus one: size 3 2 1 ends at 2, 1, 0.
    Area area() const { return {{}, schematic_.size - Cell{1, 1, 1}}; }

    void read_size(const Texts& words) {
        if (words.size() != 4 || !schematic_.data.empty())
            throw Error("expected one size of three numbers");
        const auto edge = [&](int word) { return read_number(words[word], 1, MAX_EDGE); };
        schematic_.size = {edge(1), edge(2), edge(3)};
        schematic_.data.resize(std::size_t(area().volume()));
    }

    void read_key(const Texts& words) {
        if (words.size() < 3 || words[1].size() != 1)
            throw Error("expected a character and a node name");
        SchematicCell cell = {.name = words[2]};
        for (std::size_t i = 3; i < words.size(); ++i) {
            // Without a "=", npos + 1 wraps to 0 and the value is the whole word; the branches
            // that use it have matched the "=" already.
            const std::string_view word = words[i], value = word.substr(word.find('=') + 1);
            if (word == "force") {
                cell.force_place = true;
            } else if (word.starts_with("prob=")) {
                cell.prob = read_number(value, 0, SchematicCell::ALWAYS);
            } else if (word.starts_with("param2=")) {
                cell.param2 = read_number(value, 0, 255);
            } else {
                throw Error(concat("unknown option ", quote(word)));
            }
        }
        // A key can't be redefined, and "." is taken from the start.
        if (!keys_.emplace(words[1][0], std::move(cell)).second) throw Error("the key is taken");
    }

    void read_row(std::string_view row) {
        if (std::ssize(row) != schematic_.size.x)
            throw Error(concat("expected a row of ", schematic_.size.x, " characters"));
        // The rows left count down while z counts up: with 3 rows, 3, 2 and 1 left give z 0, 1 and
        // 2. The layer was counted when its line was read, so its y is one less.
        Cell at = {0, layers_ - 1, schematic_.size.z - rows_left_--};
        for (; at.x < schematic_.size.x; ++at.x) {
            const auto key = keys_.find(row[at.x]);
            if (key == keys_.end()) throw Error(concat("unknown key ", quote(row.substr(at.x, 1))));
            schematic_.data[area().index(at)] = key->second;
        }
    }

    Schematic schematic_;
    std::map<char, SchematicCell> keys_ = {{'.', {.prob = 0}}};
    int layers_ = 0, rows_left_ = 0;
};

}  // namespace

Schematic read_schematic(std::string_view text, std::string_view file_name) {
    Reader reader;
    int number = 0;
    try {
        for (const std::string& line : split(text, "\n", EmptyPieces::keep)) {
            // Counted before the line is read, so the first line is 1. An error from the finish
            // step names the last line.
            ++number;
            reader.read_line(trim(line));
        }
        return reader.finish();
    } catch (const Error& error) {
        throw Error(concat(file_name, ":", number, ": ", error.what()));
    }
}

}  // namespace tesselund
