// A world's folder: what it was made with, and the lock that keeps it to one process.
#pragma once

#include <cstdint>
#include <filesystem>
#include <map>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

#include "tesselund/platform/services.h"

namespace tesselund::host {

inline constexpr std::string_view DATABASE_FILE = "world.sqlite";
inline constexpr std::string_view LOG_FILE = "log.txt";
inline constexpr std::string_view CONFIG_FILE = "world.conf";

// What CONFIG_FILE holds.
struct WorldConfig {
    std::string gameid = "default";
    std::string mg_name;
    std::uint64_t seed = 0;
    // The modules, by folder name, that are on or off in this world whatever their default.
    std::map<std::string, bool> modules;

    // What was wrong in the file's lines, each after its name and the line; never written.
    Texts problems;
};

// With the generator of the setting `mg_name`. The seed is the one given, or else that of the
// setting `fixed_map_seed`, or else left to chance.
WorldConfig new_world_config(const Settings& settings, std::optional<std::uint64_t> seed = {});
// Nothing when the folder has no such file; a damaged one raises an error. The game writes each
// key once, so a second line of a key was added after the world was made: the first holds.
std::optional<WorldConfig> read_world_config(const std::filesystem::path& world);
void write_world_config(const std::filesystem::path& world, const WorldConfig& config);

// Before SQLite sees them: raises an error that names the file when the database, or a file that
// SQLite keeps beside it, is there and is no plain file, or cannot be written (SQLite would open it
// for reading alone, and every save would fail); or when the database is empty in a folder that
// holds more of the world.
void check_database_files(const std::filesystem::path& world);

// What a start is about to make in a world's folder, the folder itself among them when it is new.
// Unless it is kept, it is removed again, so that a start that fails leaves nothing behind. It is
// made and removed while the start holds the world's lock, so that it never takes another game's
// files for its own.
class NewFiles {
public:
    NewFiles(const std::filesystem::path& world, bool folder_is_new);
    NewFiles(const NewFiles&) = delete;
    ~NewFiles();

    void keep() { paths_.clear(); }

private:
    std::vector<std::filesystem::path> paths_;
};

// Held while a world is open. It ends with the process, however that ends.
class WorldLock {
public:
    // Makes the folder if need be. Raises an error when the world is open already.
    explicit WorldLock(const std::filesystem::path& world);
    WorldLock(const WorldLock&) = delete;
    ~WorldLock();

    bool made_folder() const { return made_folder_; }

private:
    int descriptor_ = -1;
    bool made_folder_ = false;
};

}  // namespace tesselund::host
