// The key-value store. Unlike the map it does not wait for a save: each write is its own.
#pragma once

#include "tesselund/host/storage/database.h"
#include "tesselund/platform/services.h"

namespace tesselund::host {

class KeyValues : public KeyValueStore {
public:
    explicit KeyValues(Database& database) : database_(database) {}

    std::optional<std::string> get(std::string_view store, std::string_view key) override;
    bool put(std::string_view store, std::string_view key, std::string_view text) override;
    bool erase(std::string_view store, std::string_view key) override;
    Texts keys(std::string_view store) override;

private:
    Database& database_;
};

}  // namespace tesselund::host
