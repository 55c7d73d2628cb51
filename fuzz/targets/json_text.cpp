// JSON, as the key-value store keeps the modules' values and as the server list arrives.
#include <cmath>

#include "fuzz/targets.h"
#include "tesselund/host/services/json_codec.h"

namespace tesselund::fuzz {
namespace {

// JSON has no word for these, so a value that holds one can't be written.
bool is_finite_throughout(const Value& value) {
    if (const auto number = value.number()) return std::isfinite(*number);
    return std::ranges::all_of(value.items(), is_finite_throughout) &&
           std::ranges::all_of(value.fields(), [](const Value::Field& field) {
               return is_finite_throughout(field.value);
           });
}

void read(std::string_view text) {
    const host::JsonCodec json;
    const std::optional<Value> value = json.parse_json(text);
    if (!value) return;
    const std::optional<std::string> written = json.write_json(*value);
    require(written.has_value() || !is_finite_throughout(*value), "what was read can be written");
    if (written)
        require(json.parse_json(*written) == value, "a value reads back as it was written");

    // A module's text, as a value and as a field's name.
    for (const Value& made : {Value(text), Value::record({{std::string(text), 1}})}) {
        if (const auto again = json.write_json(made))
            require(json.parse_json(*again) == made, "a text reads back as it was written");
    }
}

}  // namespace

Target json_text() {
    return read;
}

}  // namespace tesselund::fuzz
