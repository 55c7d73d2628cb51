/*
 * Turns game values and events into JSON, and that JSON into text. to_result() and table_result()
 * call each other to walk nested tables. json_line() writes a whole answer on one line for a
 * program, passing its events through EventResult, while result_text() lays out a result alone for
 * a reader, with add_lines() indenting what is too wide.
 */
#include "console/answer.h"

#include "tesselund/host/services/journal.h"

namespace tesselund::console {
namespace {

// Whole numbers become integers, so that 3.0 is written as 3. Beyond 2^53 a double no longer holds
// every whole number, so larger ones stay as they are, as do infinities and NaN, which also keeps
// the cast in range.
Result number_result(double number) {
    constexpr double LARGEST_EXACT = 0x1p53;
    if (number == std::floor(number) && std::abs(number) <= LARGEST_EXACT)
        return std::int64_t(number);
    return number;
}

Result table_result(const Value& table) {
    // Exactly three fields, so that a table with more than a position in it keeps them all by
    // name.
    if (const std::optional<Position> pos = table.position(); pos && table.fields().size() == 3) {
        return {number_result(pos->x), number_result(pos->y), number_result(pos->z)};
    }
    if (table.is_list()) {
        // Begun as an array, so that a list without items is written as [] and not as null.
        Result list = Result::array();
        for (const Value& item : table.items()) list.push_back(to_result(item));
        return list;
    }
    // A mixed table becomes an object with its items numbered from 1: an item "a" beside a field x
    // = 2 gives {"1": "a", "x": 2}. Fields come last, so one named "1" would replace the first
    // item.
    Result record = Result::object();
    for (std::size_t i = 0; i < table.items().size(); ++i) {
        record[to_text(i + 1)] = to_result(table.items()[i]);
    }
    for (const Value::Field& field : table.fields()) record[field.name] = to_result(field.value);
    return record;
}

// Null for an event that scripts are not told of.
struct EventResult {
    Result operator()(const host::ChatEvent& chat) const {
        return {{"type", "chat"}, {"to", chat.to}, {"text", chat.text}};
    }
    Result operator()(const host::LogEvent& log) const {
        return {{"type", "log"}, {"level", host::name_of(log.level)}, {"text", log.text}};
    }
    Result operator()(const host::ConsoleEvent& line) const {
        return {{"type", "console"}, {"text", line.text}};
    }
    Result operator()(const host::FormEvent& form) const {
        return {{"type", "form"}, {"to", form.to}, {"name", form.name}, {"text", form.text}};
    }
    Result operator()(const host::SoundEvent& sound) const {
        return {{"type", "sound"}, {"name", sound.name}};
    }
    Result operator()(const host::SoundStopEvent&) const { return nullptr; }
    Result operator()(const host::ParticlesEvent& particles) const {
        return {{"type", "particles"}, {"texture", particles.texture}};
    }
};

std::string on_one_line(const Result& result) {
    // Bytes that are not valid UTF-8 are replaced, where the default would throw. Line breaks
    // inside texts come out escaped.
    return result.dump(-1, ' ', false, Result::error_handler_t::replace);
}

// A nested value stays on its line up to 100 characters, and otherwise goes below its name, two
// spaces further in. Lists that begin with a number are never split. Empty texts in a list are
// left out but keep their number: "a", "", "c" gives "1: a" and "3: c".
void add_lines(Texts& lines, const Result& table, const std::string& indent) {
    constexpr std::size_t LINE_WIDTH = 100;
    int position = 0;
    for (const auto& entry : table.items()) {
        const Result& value = entry.value();
        const std::string head =
            indent + (table.is_array() ? to_text(++position) : entry.key()) + ":";
        const std::string text = value.is_string() ? value.get<std::string>() : on_one_line(value);
        const bool is_numbers = value.is_array() && !value.empty() && value.front().is_number();
        if (value.is_structured() && !is_numbers && head.size() + text.size() > LINE_WIDTH) {
            lines.push_back(head);
            add_lines(lines, value, indent + "  ");
        } else if (!text.empty() || !table.is_array()) {
            lines.push_back(concat(head, " ", text));
        }
    }
}

}  // namespace

Result to_result(const Value& value) {
    switch (value.kind()) {
        case Value::Kind::flag: return *value.flag();
        case Value::Kind::number: return number_result(*value.number());
        case Value::Kind::text: return *value.text();
        case Value::Kind::table: return table_result(value);
        case Value::Kind::nothing: break;
    }
    return nullptr;
}

std::string json_line(const Answer& answer) {
    Result line = {{"ok", !answer.error}};
    if (answer.error) line["error"] = *answer.error;
    line["result"] = answer.result;
    // An array from the start, so that an answer without events still has the member.
    Result& events = line["events"] = Result::array();
    for (const host::Event& event : answer.events) {
        Result told = std::visit(EventResult(), event);
        // Null marks an event to leave out.
        if (!told.is_null()) events.push_back(std::move(told));
    }
    return on_one_line(line);
}

std::string result_text(const Result& result) {
    if (result.is_null()) return "";
    if (result.is_string()) return result.get<std::string>();
    if (result.empty()) return "(none)";
    Texts lines;
    add_lines(lines, result, "");
    return join(lines, "\n");
}

}  // namespace tesselund::console
