// What the console answers to one line, and its form as a line of JSON.
#pragma once

#include <nlohmann/json.hpp>

#include <optional>
#include <string>
#include <vector>

#include "tesselund/host/events.h"
#include "tesselund/platform/value.h"

namespace tesselund::console {

// Unlike a Value it can hold a field that is null, and keeps its fields in the order given.
using Result = nlohmann::ordered_json;

struct Answer {
    // Why the console or the host could not do what was asked.
    std::optional<std::string> error;
    Result result;
    std::vector<host::Event> events;
    // What a reader is told beside all that, and a script is not.
    std::string note;
};

// A position becomes [x, y, z], and a whole number is written without a point.
Result to_result(const Value& value);

// Without a line feed. Bytes that are not UTF-8 become the replacement character.
std::string json_line(const Answer& answer);
// For a reader: a line for each field or item, but for those that fit on one.
std::string result_text(const Result& result);

}  // namespace tesselund::console
