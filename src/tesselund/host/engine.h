// The headless engine: one open world.
//
//     Engine engine(journal, settings, options);
//     builtin::start(engine.core(), "game");
//     builtin::start(engine.worker(), "async");
//     engine.core().modules.load(engine.core(), modules);
//     engine.start();
//     ... engine.join(...), engine.player(...).dig(...), engine.step() ...
//     engine.shutdown();
//
// Destroying it without a shutdown loses what happened since the last save, as a crash would.
#pragma once

#include <filesystem>
#include <functional>
#include <memory>
#include <optional>
#include <vector>

#include "tesselund/host/players/player_input.h"
#include "tesselund/host/services/journal.h"
#include "tesselund/host/services/settings_file.h"
#include "tesselund/host/storage/database.h"
#include "tesselund/host/storage/world_folder.h"
#include "tesselund/platform/core.h"

namespace tesselund::host {

inline constexpr std::string_view VERSION = "1.0.0";
inline constexpr double STEP_SECONDS = 0.05;

struct EngineOptions {
    // Made if it is missing.
    std::filesystem::path world_path;
    // The folder that holds "mods".
    std::string game_path;
    bool singleplayer = false;
    // The map seed of a new world, and the start of made-up clocks.
    std::optional<std::uint64_t> seed;
};

class Engine {
public:
    // Raises an error, with the world untouched, when it is open elsewhere or can't be read or
    // written.
    Engine(Journal& journal, SettingsFile& settings, EngineOptions options);
    // Before `start` it removes what it made in the world's folder: the start has failed.
    ~Engine();

    Core& core();
    const WorldConfig& world_config() const;
    Database& database();
    // The environment of the background jobs, which the start-up opens beside the game.
    WorkerEnvironment& worker();
    // For benchmarks and for tests of the host itself.
    Parts& parts() { return *parts_; }

    // Once the game has loaded, and before anything below.
    void start();
    void step(double dtime = STEP_SECONDS);
    // A save that fails is logged, loses nothing, and is tried again at the next interval. So is
    // one whose database is no longer the world's file at the world's path.
    bool save();
    // Lets everybody leave and makes the last save. The cause goes into the log.
    bool shutdown(std::string_view cause = "the host's request");
    bool is_shutdown_requested() const;

    // A refusal raises an error with the reason, which the log keeps too.
    PlayerInput join(std::string_view name, std::string_view password = "");
    PlayerInput player(std::string_view name) { return {*parts_, std::string(name)}; }

    // Loads or generates the map there. Raises an error for an area that is too large or reaches
    // outside the map.
    void load_area(Area area);
    // Runs an operator's own change of the game, and tidies up after it. Its errors pass through.
    void operate(const std::function<void()>& change);

    // The active entities, oldest first.
    std::vector<ObjectRef> entities();
    // Each object of a run has a number of its own, counted from 1.
    std::uint64_t number_of(ObjectRef object);
    ObjectRef object_by_number(std::uint64_t number);

private:
    void save_when_due(double dtime);

    std::unique_ptr<Parts> parts_;
    double unsaved_seconds_ = 0;
};

}  // namespace tesselund::host
