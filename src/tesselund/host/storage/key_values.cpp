#include "tesselund/host/storage/key_values.h"

#include "tesselund/platform/error.h"

namespace tesselund::host {

std::optional<std::string> KeyValues::get(std::string_view store, std::string_view key) {
    Rows rows =
        database_.query("SELECT value FROM key_values WHERE store = ? AND key = ?", store, key);
    return rows.next() ? std::optional(rows.bytes(0)) : std::nullopt;
}

bool KeyValues::put(std::string_view store, std::string_view key, std::string_view text) try {
    database_.execute("REPLACE INTO key_values VALUES (?, ?, ?)", store, key, text);
    return true;
} catch (const Error&) {
    return false;
}

bool KeyValues::erase(std::string_view store, std::string_view key) try {
    database_.execute("DELETE FROM key_values WHERE store = ? AND key = ?", store, key);
    return true;
} catch (const Error&) {
    return false;
}

Texts KeyValues::keys(std::string_view store) {
    Texts keys;
    for (Rows rows =
             database_.query("SELECT key FROM key_values WHERE store = ? ORDER BY key", store);
         rows.next();) {
        keys.push_back(rows.bytes(0));
    }
    return keys;
}

}  // namespace tesselund::host
