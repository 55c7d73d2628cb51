// Values as JSON.
#pragma once

#include "tesselund/platform/services.h"

namespace tesselund::host {

// Holds no fields, and both directions return an optional, so a caller must test for an empty
// result.
class JsonCodec : public Json {
public:
    std::optional<std::string> write_json(const Value& value) const override;
    std::optional<Value> parse_json(std::string_view text) const override;
};

}  // namespace tesselund::host
