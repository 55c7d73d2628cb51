// Values as text, the form in which entities are stored: return {age = 1.5, names = {"a", "b"}}
// The readers take data only. Nothing in a text is ever run.
#pragma once

#include <string>
#include <string_view>
#include <vector>

#include "tesselund/platform/value.h"

namespace tesselund {

// Numbers keep every bit; one that is not finite is written as nothing.
std::string serialize(const Value& value);
// Nothing when the text is damaged.
Value deserialize(std::string_view text);

struct Assignment {
    std::string name;
    Value value;
    int line = 0;
};

// Reads a configuration of `NAME = value` statements and `--` comments. Anything else raises an
// error that begins with "<file_name>:<line>: ".
std::vector<Assignment> read_assignments(std::string_view text, std::string_view file_name);

}  // namespace tesselund
