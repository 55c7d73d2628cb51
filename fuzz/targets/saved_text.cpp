// The readers of saved entity text and of assignments, as "armor.conf" holds them.
#include "fuzz/targets.h"
#include "tesselund/platform/error.h"
#include "tesselund/platform/serialize.h"

namespace tesselund::fuzz {
namespace {

void check_round_trip(const Value& value) {
    require(deserialize(serialize(value)) == value, "a value reads back as it was written");
}

void read(std::string_view text) {
    check_round_trip(deserialize(text));
    check_round_trip(Value::record({{std::string(text), text}}));
    try {
        for (const Assignment& line : read_assignments(text, "file")) check_round_trip(line.value);
    } catch (const Error& error) {
        require(std::string_view(error.what()).starts_with("file:"), "a refusal names the file");
    }
}

}  // namespace

Target saved_text() {
    return read;
}

}  // namespace tesselund::fuzz
