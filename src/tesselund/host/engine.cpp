/*
 * Runs one world on top of Parts, which holds its state and services. start connects the map
 * generator once the game has loaded; after that, step moves time, jobs, rules, hooks and objects
 * on in a fixed order and ends with a save if one is due. A save writes the world in one
 * transaction. shutdown removes the players and puts the objects away before the last save.
 */
#include "tesselund/host/engine.h"

#include "tesselund/host/callback.h"
#include "tesselund/host/parts.h"
#include "tesselund/host/players/login.h"
#include "tesselund/host/services/setting_bounds.h"

namespace tesselund::host {
namespace {

// How long a periodic save waits for delayed calls to hand over the items that they hold.
constexpr double SAVE_PATIENCE = 5;

}  // namespace

Engine::Engine(Journal& journal, SettingsFile& settings, EngineOptions options)
    : parts_(std::make_unique<Parts>(journal, settings, std::move(options))) {}

Engine::~Engine() = default;

Core& Engine::core() {
    return parts_->core;
}

const WorldConfig& Engine::world_config() const {
    return parts_->config;
}

Database& Engine::database() {
    return parts_->database;
}

WorkerEnvironment& Engine::worker() {
    return parts_->worker.environment();
}

void Engine::start() {
    Parts& parts = *parts_;
    parts.generator = make_generator(parts.core, parts.config);
    parts.loader.use(*parts.generator);
    parts.heat.use(*parts.generator);
    if (parts.settings.is_on("weather")) parts.rules.add_own(parts.heat.make_rule());
    // From here on the world's new files stay; until then the destructor takes them for those of a
    // failed start.
    parts.new_files.keep();
    parts.core.log.action("The server starts: world ", parts.options.world_path.string(),
                          ", version ", VERSION);
    for (const std::string& problem : parts.config.problems) parts.core.log.warning(problem);
    report_setting_problems(parts.settings, parts.core.log);
}

void Engine::step(double dtime) {
    Parts& parts = *parts_;
    const Microseconds elapsed = to_microseconds(dtime);
    parts.settle();
    parts.time.advance(elapsed);
    parts.time.run_due_calls();
    parts.worker.step();
    parts.emerges.step();
    run_node_timers(parts.core, parts.map, parts.active_blocks.blocks(), parts.time.now());
    parts.rules.step(parts.active_blocks.blocks(), elapsed);
    parts.liquids.step(elapsed);
    run_hooks(parts.core, parts.core.hooks.globalstep, "a server-step hook", dtime);
    parts.objects.step(dtime);
    parts.health.step(elapsed);
    // Settles again, so that what hooks and objects changed is tidied up before a save may write
    // it.
    parts.settle();
    save_when_due(dtime);
}

void Engine::save_when_due(double dtime) {
    Parts& parts = *parts_;
    unsaved_seconds_ += dtime;
    const double interval = bounded_number(parts.settings, SAVE_INTERVAL);
    const double overdue = unsaved_seconds_ - interval;
    // Half a step of slack, 0.025 seconds, makes up for rounding in the sum: with an interval of
    // 60, 59.98 counts as due. While delayed calls hold items the save waits, but once it is 5
    // seconds overdue it goes ahead, and save runs those calls itself.
    if (overdue < -STEP_SECONDS / 2 || (overdue < SAVE_PATIENCE && parts.time.are_items_held()))
        return;
    // After a failed save nothing is unloaded, since memory may hold the sole copy of the changes.
    if (!save()) return;
    parts.active_blocks.keep_loaded();
    parts.loader.unload_idle_blocks();
}

bool Engine::save() {
    Parts& parts = *parts_;
    // Reset first, so a failed save waits a whole interval before the next try.
    unsaved_seconds_ = 0;
    // Run before the transaction, so that items held by delayed calls are handed over in time to
    // be written.
    parts.time.run_calls_holding_items();
    try {
        parts.database.transaction([&] {
            parts.time.write(parts.database);
            parts.loader.write();
            parts.objects.write();
            parts.players.write();
            parts.counters.write();
            parts.rollback.write();
        });
    } catch (const Error& error) {
        parts.core.log.error("The world could not be saved: ", error.what());
        return false;
    }
    // The marks wait until the transaction has returned. Set earlier, a failure would leave
    // changes that count as saved but are not in the database.
    parts.loader.mark_saved();
    parts.objects.mark_saved();
    parts.players.mark_saved();
    parts.counters.mark_saved();
    parts.rollback.mark_saved();
    try {
        parts.settings.save();
    } catch (const Error& error) {
        // The world is already written, so this is a mere warning and save still answers true.
        parts.core.log.warning("The settings could not be saved: ", error.what());
    }
    return true;
}

bool Engine::shutdown(std::string_view cause) {
    Parts& parts = *parts_;
    parts.core.log.action("The server stops: ", cause);
    parts.time.run_calls_holding_items();
    run_hooks(parts.core, parts.core.hooks.on_shutdown, "a shutdown hook");
    // Each removal changes the list, so every round takes the player now in front, with the name
    // copied out before that player goes.
    while (!parts.players.get_connected_players().empty()) {
        parts.players.remove(
            std::string(parts.players.get_connected_players().front().get_player_name()));
    }
    // Shutdown hooks and leaving players may have left new delayed calls that hold items, so these
    // are run once more.
    parts.time.run_calls_holding_items();
    parts.objects.put_all_away();
    parts.active_blocks.deactivate_all();
    return save();
}

bool Engine::is_shutdown_requested() const {
    return parts_->administration.is_shutdown_requested();
}

PlayerInput Engine::join(std::string_view name, std::string_view password) {
    Parts& parts = *parts_;
    bool is_new = false;
    try {
        admit(parts.core, name, password);
        is_new = parts.players.add(std::string(name), [&] { return parts.spawn_point(); });
    } catch (const Error& refusal) {
        // A name that could never join is not repeated: it may be a password typed in its place.
        const std::string who = is_valid_player_name(name) ? concat(" as ", quote(name)) : "";
        parts.core.log.action("A join", who, " is refused: ", trim(refusal.what()));
        throw;
    }
    const ObjectRef object = parts.players.get_player_by_name(name);
    // New-player hooks come before join hooks, so a join hook can build on what they set up.
    if (is_new) run_hooks(parts.core, parts.core.hooks.on_newplayer, "a new-player hook", object);
    parts.active_blocks.update();
    parts.counters.add("join", name);
    parts.core.log.action(name, " joins game");
    run_hooks(parts.core, parts.core.hooks.on_joinplayer, "a join hook", object);
    parts.settle();
    return player(name);
}

void Engine::load_area(Area area) {
    for (const Cell corner : {area.min, area.max}) {
        if (!is_in_map(corner)) throw Error(concat(corner, " is outside the map"));
    }
    parts_->load_area(area);
}

void Engine::operate(const std::function<void()>& change) {
    // If the change raises an error, settle is skipped here; the next step begins with one.
    change();
    parts_->settle();
}

std::vector<ObjectRef> Engine::entities() {
    return parts_->objects.entities();
}

std::uint64_t Engine::number_of(ObjectRef object) {
    return parts_->objects.number_of(object);
}

ObjectRef Engine::object_by_number(std::uint64_t number) {
    return parts_->objects.by_number(number);
}

}  // namespace tesselund::host
