// Values kept as JSON in the host's key-value store. The database "" is the default one.
#pragma once

#include <string_view>

#include "tesselund/platform/environment.h"

namespace tesselund::builtin {

// False when the store refuses, or when JSON cannot hold the value, which is logged.
bool kv_put(Environment& environment, std::string_view key, const Value& value,
            std::string_view database = "");

// The same, but a value that JSON cannot hold is logged as `shown`, which leaves out its secrets.
bool kv_put(Environment& environment, std::string_view key, const Value& value,
            std::string_view database, const Value& shown);

// Nothing for a key that was never written, or whose text is no JSON.
Value kv_get(Environment& environment, std::string_view key, std::string_view database = "");

// Moves the text as it stands. It stays under the old key when the new one cannot be written.
void kv_rename(Environment& environment, std::string_view old_key, std::string_view new_key,
               std::string_view database = "");

}  // namespace tesselund::builtin
