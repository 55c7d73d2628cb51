// A world's folder: what it was made with, and the lock that keeps it to one process.
#pragma once

#include <cstdint>
#include <filesystem>
#include <map>
#include <optional>
#include <string>

#include "platform/services.h"

namespace tesselund::host {

// The file "world.conf".
struct WorldConfig {
    std::string gameid = "default";
    std::string mg_name;
    std::uint64_t seed = 0;
    // The modules, by folder name, that are on or off in this world whatever their default.
    std::map<std::string, bool> modules;
};

// With the generator of the setting `mg_name`. The seed is the one given, or else that of the
// setting `fixed_map_seed`, or else left to chance.
WorldConfig new_world_config(const Settings& settings, std::optional<std::uint64_t> seed = {});
// Nothing when the folder has no such file; a damaged one raises an error.
std::optional<WorldConfig> read_world_config(const std::filesystem::path& world);
void write_world_config(const std::filesystem::path& world, const WorldConfig& config);

// Held while a world is open. It ends with the process, however that ends.
class WorldLock {
public:
    // Makes the folder if need be. Raises an error when the world is open already.
    explicit WorldLock(const std::filesystem::path& world);
    WorldLock(const WorldLock&) = delete;
    ~WorldLock();

private:
    int descriptor_ = -1;
};

}  // namespace tesselund::host
