#include "tesselund/host/storage/world_folder.h"

#include <fcntl.h>
#include <sys/file.h>
#include <unistd.h>

#include <algorithm>
#include <charconv>
#include <random>

#include "tesselund/host/services/settings_file.h"
#include "tesselund/platform/error.h"
#include "tesselund/platform/files.h"
#include "tesselund/platform/random.h"

namespace tesselund::host {
namespace {

constexpr std::string_view MODULE_PREFIX = "load_mod_";
// Besides a MODULE_PREFIX for each module that the world chooses.
constexpr std::string_view KEYS[] = {"gameid", "mg_name", "seed"};
// The database and what SQLite may keep beside it, after its name.
constexpr std::string_view DATABASE_COMPANIONS[] = {"", "-journal", "-wal", "-shm"};

std::optional<std::uint64_t> read_seed(std::string_view text) {
    std::uint64_t seed = 0;
    const auto [end, error] = std::from_chars(text.begin(), text.end(), seed);
    return error == std::errc{} && end == text.end() ? std::optional(seed) : std::nullopt;
}

std::uint64_t choose_seed(const Settings& settings) {
    const std::string text = settings.get("fixed_map_seed").value_or("");
    if (text.empty()) return std::random_device()();
    return read_seed(text).value_or(hash_text(text));
}

Texts database_files() {
    Texts names;
    for (const std::string_view suffix : DATABASE_COMPANIONS)
        names.push_back(concat(DATABASE_FILE, suffix));
    return names;
}

}  // namespace

WorldConfig new_world_config(const Settings& settings, std::optional<std::uint64_t> seed) {
    return {.mg_name = settings.get("mg_name").value_or(""),
            .seed = seed ? *seed : choose_seed(settings)};
}

std::optional<WorldConfig> read_world_config(const std::filesystem::path& world) {
    const std::filesystem::path file = world / CONFIG_FILE;
    const std::optional<std::string> text = read_file(file);
    if (!text) return {};
    SettingsText read = read_settings_text(*text, RepeatedKey::first_line_holds);
    SettingValues& values = read.values;
    const std::optional<std::uint64_t> seed = read_seed(values["seed"]);
    if (!seed || !values.contains("mg_name") || values["gameid"].empty()) {
        throw Error(concat(file.string(), " is damaged: it needs a gameid, an mg_name and a seed"));
    }
    WorldConfig config = {values["gameid"], values["mg_name"], *seed};
    for (const auto& [key, value] : values) {
        if (key.starts_with(MODULE_PREFIX)) {
            config.modules[key.substr(MODULE_PREFIX.size())] = value == "true";
            // The game writes "true" or "false"; any other word leaves the module out unasked.
            if (value != "true" && value != "false") {
                read.problems.push_back(
                    {read.lines.at(key), concat(key, " = ", quote(value),
                                                " is neither true nor false; it counts as false")});
            }
        } else if (std::ranges::count(KEYS, key) == 0) {
            read.problems.push_back(
                {read.lines.at(key),
                 concat(quote(key), " is no key of a world; nothing reads it")});
        }
    }
    config.problems = read.told(file.string());
    return config;
}

void write_world_config(const std::filesystem::path& world, const WorldConfig& config) {
    SettingValues values = {
        {"gameid", config.gameid}, {"mg_name", config.mg_name}, {"seed", to_text(config.seed)}};
    for (const auto& [folder, is_on] : config.modules)
        values[concat(MODULE_PREFIX, folder)] = to_text(is_on);
    replace_file(world / CONFIG_FILE, update_settings("", std::move(values)));
}

void check_database_files(const std::filesystem::path& world) {
    namespace fs = std::filesystem;
    constexpr fs::perms anybody_writes =
        fs::perms::owner_write | fs::perms::group_write | fs::perms::others_write;
    for (const std::string_view suffix : DATABASE_COMPANIONS) {
        const fs::path file = world / concat(DATABASE_FILE, suffix);
        std::error_code unchecked;  // A file that is not there is made.
        const fs::file_status status = fs::status(file, unchecked);
        if (!fs::exists(status)) continue;
        // SQLite would wait for good to open a pipe, and fail on whatever else is not a file.
        if (!fs::is_regular_file(status)) throw Error(concat(file.string(), " is no plain file"));
        // Even where the system would let it be written, a file that nobody may write is meant
        // to stay as it is.
        if (::access(file.c_str(), W_OK) != 0 ||
            (status.permissions() & anybody_writes) == fs::perms::none) {
            throw Error(concat(file.string(), " cannot be written"));
        }
    }
    // SQLite would take an empty file for a new database, and the next save would write a new
    // map over the world. Only a start that was cut short leaves one with nothing else beside it,
    // and a map that lies in the -wal alone is still whole.
    const auto is_empty = [](const fs::path& file) {
        std::error_code missing;
        return fs::file_size(file, missing) == 0 || missing;
    };
    const fs::path database = world / DATABASE_FILE;
    if (!fs::exists(database) || !is_empty(database) ||
        !is_empty(world / concat(DATABASE_FILE, "-wal")))
        return;
    const Texts own = database_files();
    std::error_code unreadable;  // The lock has opened the folder already.
    for (const fs::directory_entry& entry : fs::directory_iterator(world, unreadable)) {
        if (std::ranges::count(own, entry.path().filename().string()) == 0) {
            throw Error(concat(database.string(),
                               " is empty, though the world holds other files: a copy of it may "
                               "have failed. Remove it to begin the world's map anew"));
        }
    }
}

NewFiles::NewFiles(const std::filesystem::path& world, bool folder_is_new) {
    if (folder_is_new) {
        paths_.push_back(world);
        return;
    }
    // A link is there even when what it leads to is not: the operator made it.
    const auto is_there = [](const std::filesystem::path& path) {
        std::error_code unchecked;
        return std::filesystem::exists(std::filesystem::symlink_status(path, unchecked));
    };
    Texts names = database_files();
    names.insert(names.end(), {std::string(CONFIG_FILE), std::string(LOG_FILE)});
    for (const std::string& name : names) {
        if (!is_there(world / name)) paths_.push_back(world / name);
    }
}

NewFiles::~NewFiles() {
    std::error_code unchecked;  // What cannot be removed stays; the start has failed already.
    for (const std::filesystem::path& path : paths_) std::filesystem::remove_all(path, unchecked);
}

WorldLock::WorldLock(const std::filesystem::path& world) {
    std::error_code error;
    made_folder_ = std::filesystem::create_directories(world, error);
    descriptor_ = ::open(world.c_str(), O_RDONLY | O_DIRECTORY | O_CLOEXEC);
    if (descriptor_ < 0) {
        throw Error(concat("The world ", world.string(), " could not be opened: ",
                           error ? error.message() : std::generic_category().message(errno)));
    }
    if (::flock(descriptor_, LOCK_EX | LOCK_NB) == 0) return;
    ::close(descriptor_);
    throw Error(concat("The world ", world.string(), " is already open in another game"));
}

WorldLock::~WorldLock() {
    ::close(descriptor_);
}

}  // namespace tesselund::host
