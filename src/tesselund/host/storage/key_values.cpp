/*
 * Reads and writes values by store and key in the key_values table, with a statement for each call
 * and nothing cached. put and erase pass their statement to write, which turns an Error into a log
 * entry and false; get and keys have no such catch.
 */
#include "tesselund/host/storage/key_values.h"

#include "tesselund/platform/error.h"
#include "tesselund/platform/text.h"

namespace tesselund::host {

std::optional<std::string> KeyValues::get(std::string_view store, std::string_view key) {
    Rows rows =
        database_.query("SELECT value FROM key_values WHERE store = ? AND key = ?", store, key);
    // A key with an empty value gives an empty string, while nullopt means that there is no row.
    return rows.next() ? std::optional(rows.bytes(0)) : std::nullopt;
}

bool KeyValues::put(std::string_view store, std::string_view key, std::string_view text) {
    return write("written", store, key, [&] {
        database_.execute("REPLACE INTO key_values VALUES (?, ?, ?)", store, key, text);
    });
}

bool KeyValues::erase(std::string_view store, std::string_view key) {
    return write("removed", store, key, [&] {
        // A missing key matches no row, which SQLite does not count as an error, so erasing it
        // returns true too.
        database_.execute("DELETE FROM key_values WHERE store = ? AND key = ?", store, key);
    });
}

bool KeyValues::write(std::string_view what, std::string_view store, std::string_view key,
                      const std::function<void()>& write) try {
    write();
    return true;
} catch (const Error& error) {
    log_.error("The key ", quote(key), " of the key-value store ", quote(store), " could not be ",
               what, ": ", error.what());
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
