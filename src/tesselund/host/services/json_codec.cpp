/*
 * Turns values into JSON text and back by way of the library's own tree. The helpers recurse
 * through lists and records and throw at what cannot be carried over; the two public methods catch
 * that and answer with nothing.
 */
#include "tesselund/host/services/json_codec.h"

#include <nlohmann/json.hpp>

#include "tesselund/platform/error.h"

namespace tesselund::host {
namespace {

using nlohmann::json;

json number_to_json(double number) {
    // JSON cannot express infinity or NaN, and the library would write null in their place.
    if (!std::isfinite(number)) throw Error("not finite");
    // Whole numbers are written as 3, not 3.0. The bound of 2 to the 53rd also keeps the cast
    // within 64 bits.
    const bool is_whole = number == std::floor(number) && std::abs(number) <= 0x1p53;
    return is_whole ? json(std::int64_t(number)) : json(number);
}

json to_json(const Value& value) {
    if (const auto flag = value.flag()) return *flag;
    if (const auto number = value.number()) return number_to_json(*number);
    if (const auto text = value.text()) return *text;
    if (value.is_nothing()) return nullptr;
    if (!value.items().empty() && !value.fields().empty()) throw Error("both a list and a record");
    json table = value.is_list() ? json::array() : json::object();
    for (const Value& item : value.items()) table.push_back(to_json(item));
    for (const auto& [name, field] : value.fields()) table[name] = to_json(field);
    return table;
}

Value from_json(const json& source, int depth) {
    if (source.is_boolean()) return source.get<bool>();
    if (source.is_number()) return source.get<double>();
    if (source.is_string()) return source.get<std::string>();
    if (source.is_null()) return {};
    // Only tables are held to the limit: were it 2, [[1]] would pass and [[[1]]] throw.
    if (depth >= MAX_VALUE_DEPTH) throw Error("nested too deeply");
    Value table = source.is_array() ? Value::list() : Value::record();
    for (auto entry = source.begin(); entry != source.end(); ++entry) {
        Value value = from_json(*entry, depth + 1);
        // The library gives a key for entries of an object only, and throws for those of an array.
        source.is_array() ? table.push(std::move(value)) : table.set(entry.key(), std::move(value));
    }
    return table;
}

}  // namespace

std::optional<std::string> JsonCodec::write_json(const Value& value) const try {
    return to_json(value).dump();
} catch (const std::exception&) {
    return {};
}

// The text "null" gives a value that is nothing, which differs from no value at all, the sign of a
// failure.
std::optional<Value> JsonCodec::parse_json(std::string_view text) const try {
    return from_json(json::parse(text), 0);
} catch (const std::exception&) {
    return {};
}

}  // namespace tesselund::host
