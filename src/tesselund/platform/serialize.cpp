/*
 * Writes values as text and reads them back by recursive descent. Writing picks the form by the
 * kind of value, and a table puts its items before its named fields. The reader holds a view of
 * the text that is left and consumes it from the front; values, tables and entries call one
 * another, with a depth count to bound the recursion. From damaged text, one public reader answers
 * with an empty value, while the other raises an error with the file and line.
 */
#include "tesselund/platform/serialize.h"

#include <algorithm>
#include <charconv>

#include "tesselund/platform/error.h"
#include "tesselund/platform/text.h"

namespace tesselund {
namespace {

// Decides whether a field's name can stand bare. The reader takes true, false and nil as values,
// so a field named true is written as ["true"].
bool is_identifier(std::string_view name) {
    return !name.empty() && !is_digit(name.front()) &&
           std::ranges::all_of(name, is_word_character) && name != "nil" && name != "true" &&
           name != "false";
}

void write(std::string& text, const Value& value);

void write_table(std::string& text, const Value& table) {
    const char* separator = "";
    text += '{';
    for (const Value& item : table.items()) {
        // The exchange returns the old separator and leaves a comma for the next entry, so only
        // the first entry has none, be it an item or a field.
        text += std::exchange(separator, ", ");
        write(text, item);
    }
    for (const auto& [name, value] : table.fields()) {
        text += std::exchange(separator, ", ");
        text += is_identifier(name) ? name : concat("[", quote(name), "]");
        text += " = ";
        write(text, value);
    }
    text += '}';
}

void write(std::string& text, const Value& value) {
    if (value.is_table()) {
        write_table(text, value);
    } else if (const auto flag = value.flag()) {
        text += to_text(*flag);
    } else if (const auto words = value.text()) {
        text += quote(*words);
    } else if (const auto number = value.number(); number && std::isfinite(*number)) {
        char digits[32];
        // Without a precision, to_chars writes the shortest digits that read back as the same
        // number. That takes at most 24 characters, so it can't run out of room.
        text.append(digits, std::to_chars(digits, std::end(digits), *number).ptr);
    } else {
        text += "nil";
    }
}

class Reader {
public:
    explicit Reader(std::string_view text) : all_(text), rest_(text) {}

    // Counts the line breaks in the consumed part, which is the whole text less what is left.
    int line() const { return 1 + int(std::count(all_.begin(), all_.end() - rest_.size(), '\n')); }

    bool at_end() {
        skip_blanks();
        return rest_.empty();
    }

    bool accept(char mark) {
        if (at_end() || rest_.front() != mark) return false;
        rest_.remove_prefix(1);
        return true;
    }

    void expect(char mark) {
        if (!accept(mark)) throw Error(concat("expected '", mark, "'"));
    }

    // The result is empty when no word character comes next, so callers must check it.
    std::string_view word() {
        skip_blanks();
        return take(std::ranges::find_if_not(rest_, is_word_character) - rest_.begin());
    }

    Value value(int depth = 0) {
        // Even when it fails, accept has skipped the blanks, which the attempts below depend on.
        // Each of them consumes nothing when it doesn't match.
        if (accept('{')) return table(depth + 1);
        if (auto text = read_quoted(rest_)) return std::move(*text);
        if (const auto found = number()) return *found;
        const std::string_view name = word();
        if (name == "true" || name == "false") return name == "true";
        if (name == "nil") return {};
        throw Error("expected a number, a text, true, false, nil or a table");
    }

private:
    std::string_view take(std::size_t length) {
        // The length may be npos, as for a comment on a last line without a line break; substr
        // then takes all that is left.
        const std::string_view taken = rest_.substr(0, length);
        rest_.remove_prefix(taken.size());
        return taken;
    }

    void skip_blanks() {
        while (!rest_.empty()) {
            // A block comment that is never closed falls to the next branch and ends with its
            // line.
            if (rest_.starts_with("--[[") && contains(rest_, "]]")) {
                take(rest_.find("]]") + 2);
            } else if (rest_.starts_with("--")) {
                take(rest_.find('\n'));
            } else if (is_space(rest_.front())) {
                take(1);
            } else {
                return;
            }
        }
    }

    std::optional<double> number() {
        double found = 0;
        const auto [end, error] = std::from_chars(rest_.begin(), rest_.end(), found);
        // from_chars also reads inf and nan; these are refused here before anything is consumed.
        if (error != std::errc{} || !std::isfinite(found)) return {};
        take(end - rest_.begin());
        return found;
    }

    Value table(int depth) {
        if (depth > MAX_VALUE_DEPTH) throw Error("tables are nested too deeply");
        Value table = Value::record();
        while (!accept('}')) {
            entry(table, depth);
            // A separator may follow the last entry: in {1, 2,} the next round meets the closing
            // brace.
            if (accept(',') || accept(';')) continue;
            expect('}');
            break;
        }
        return table;
    }

    void entry(Value& table, int depth) {
        if (accept('[')) {
            const Value key = value(depth);
            expect(']');
            expect('=');
            // A key that names the next position extends the items: after two of them, [3] = 7 is
            // pushed. Other numbers become fields under their text.
            if (key.number() == double(table.items().size() + 1)) return table.push(value(depth));
            if (!key.number() && !key.text()) throw Error("a key must be a text or a number");
            return table.set(key.text() ? *key.text() : to_text(key.number()), value(depth));
        }
        // A bare word may be a field's name or a value, as in {true}. The start is kept so that
        // the word can be read again when no "=" follows.
        const std::string_view start = rest_;
        if (const std::string_view name = word(); is_identifier(name) && accept('=')) {
            return table.set(name, value(depth));
        }
        rest_ = start;
        table.push(value(depth));
    }

    std::string_view all_, rest_;
};

}  // namespace

std::string serialize(const Value& value) {
    std::string text = "return ";
    write(text, value);
    return text;
}

Value deserialize(std::string_view text) {
    Reader reader(text);
    if (reader.word() != "return") return {};
    try {
        Value value = reader.value();
        // Anything but blanks and comments after the value makes the whole text count as damaged.
        return reader.at_end() ? std::move(value) : Value();
    } catch (const Error&) {
        return {};
    }
}

std::vector<Assignment> read_assignments(std::string_view text, std::string_view file_name) {
    Reader reader(text);
    std::vector<Assignment> assignments;
    try {
        while (!reader.at_end()) {
            // Taken after at_end has skipped the blanks, so it is the line of the name and not of
            // the previous value's end.
            const int line = reader.line();
            const std::string_view name = reader.word();
            if (!is_identifier(name)) throw Error("expected a name");
            reader.expect('=');
            assignments.push_back({std::string(name), reader.value(), line});
            reader.accept(';');
        }
    } catch (const Error& error) {
        throw Error(concat(file_name, ":", reader.line(), ": ", error.what()));
    }
    return assignments;
}

}  // namespace tesselund
