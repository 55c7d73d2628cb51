/*
 * Turns values into JSON text on the way into the environment's key-value store and back into
 * values on the way out. Renaming works on the stored text alone and never parses it.
 */
#include "tesselund/builtin/key_value_storage.h"

#include "tesselund/platform/serialize.h"

namespace tesselund::builtin {

bool kv_put(Environment& environment, std::string_view key, const Value& value,
            std::string_view database) {
    // Here the value itself is what the log shows if it cannot be written as JSON.
    return kv_put(environment, key, value, database, value);
}

bool kv_put(Environment& environment, std::string_view key, const Value& value,
            std::string_view database, const Value& shown) {
    const std::optional<std::string> text = environment.json.write_json(value);
    if (!text) {
        environment.log.error("kv_put: Error in json serialize key=", key,
                              " value=", serialize(shown));
        return false;
    }
    return environment.key_value_store.put(database, key, *text);
}

Value kv_get(Environment& environment, std::string_view key, std::string_view database) {
    const std::optional<std::string> text = environment.key_value_store.get(database, key);
    return text ? Value(environment.json.parse_json(*text)) : Value();
}

void kv_rename(Environment& environment, std::string_view old_key, std::string_view new_key,
               std::string_view database) {
    // With equal keys the erase below would remove the value that was just written.
    if (old_key == new_key) return;
    KeyValueStore& store = environment.key_value_store;
    const std::optional<std::string> text = store.get(database, old_key);
    // The old entry goes only after the new one is stored, so a refused write loses nothing.
    if (text && store.put(database, new_key, *text)) store.erase(database, old_key);
}

}  // namespace tesselund::builtin
