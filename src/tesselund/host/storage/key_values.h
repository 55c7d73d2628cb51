// The key-value store. Unlike the map it does not wait for a save: each write is its own, and one
// that fails is logged with the reason.
#pragma once

#include <functional>

#include "tesselund/host/storage/database.h"
#include "tesselund/platform/services.h"

namespace tesselund::host {

class KeyValues : public KeyValueStore {
public:
    KeyValues(Database& database, Log& log) : database_(database), log_(log) {}

    std::optional<std::string> get(std::string_view store, std::string_view key) override;
    bool put(std::string_view store, std::string_view key, std::string_view text) override;
    bool erase(std::string_view store, std::string_view key) override;
    Texts keys(std::string_view store) override;

private:
    bool write(std::string_view what, std::string_view store, std::string_view key,
               const std::function<void()>& write);

    Database& database_;
    Log& log_;
};

}  // namespace tesselund::host
