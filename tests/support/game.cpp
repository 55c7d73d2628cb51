/*
 * Runs a host engine inside the test process and turns short calls on cells into calls on its
 * world. `start` builds the engine on a folder, journal and settings held in `parts_`; `crash`
 * drops the engine alone, so a later `start` finds the same world folder. The helpers that take a
 * cell or an area load it before they touch it. Whatever asks for events goes through `events`,
 * which drains the journal into one growing list and copies error lines into a second list that
 * only `take_errors` empties.
 */
#include "tests/support/game.h"

#include "tesselund/builtin/init.h"
#include "tesselund/host/engine.h"
#include "tesselund/host/map/search.h"
#include "tesselund/host/parts.h"
#include "tests/support/scratch_folder.h"

namespace tesselund::testing {

// What must outlast an engine. `Game` declares `engine_` after `parts_`, so the engine is
// destroyed first, while the journal and the settings it was given still exist.
struct Game::Parts {
    ScratchFolder folder;
    host::Journal journal;
    std::optional<host::SettingsFile> settings;
    std::vector<Module> modules;
    SettingList given_settings;
    std::vector<host::Event> events;
    Texts errors;
};

Game::Game() : parts_(std::make_unique<Parts>()) {
    world_path_ = parts_->folder.path();
}

Game::~Game() = default;

void Game::start(std::vector<Module> modules, SettingList settings) {
    crash();
    // Kept as the caller gave them, before the additions below, so that `restart` can pass the
    // same arguments again.
    parts_->modules = modules;
    parts_->given_settings = settings;
    settings.try_emplace("mg_name", "void");
    // A new object for each start, so that no key set for the previous game lingers. The old
    // engine is already gone by now.
    parts_->settings.emplace();
    for (const auto& [key, value] : settings) parts_->settings->set(key, value);

    // With the modules "doors" and "test", "test" gets "doors" as an optional dependency. Without
    // a module named "test" the list stays as it is.
    const auto test = std::ranges::find(modules, "test", &Module::name);
    for (const Module& other : modules) {
        if (test != modules.end() && &other != &*test) test->optional_depends.push_back(other.name);
    }
    auto engine = std::make_unique<host::Engine>(
        parts_->journal, *parts_->settings,
        host::EngineOptions{world_path_, TESSELUND_GAME_PATH, singleplayer, seed});
    builtin::start(engine->core(), "game");
    builtin::start(engine->worker(), "async");
    engine->core().modules.load(engine->core(), std::move(modules));
    engine->start();
    // Handed over only once it has started: if anything above throws, `engine_` stays empty and
    // `restart` skips `stop`.
    engine_ = std::move(engine);
}

void Game::stop() {
    engine_->shutdown();
    crash();
}

void Game::crash() {
    engine_.reset();
}

void Game::restart() {
    if (engine_) stop();
    start(parts_->modules, parts_->given_settings);
}

void Game::save() {
    engine_->save();
}

void Game::step(double seconds) {
    // Rounded, because 0.15 / 0.05 may come out a hair below 3 and must still give three steps.
    // Less than half a step, such as 0.02 s, runs none.
    for (long left = std::lround(seconds / host::STEP_SECONDS); left > 0; --left) engine_->step();
}

Core& Game::core() const {
    return engine_->core();
}

Player Game::join(std::string_view name, std::string_view password) {
    engine_->join(name, password);
    return {*this, std::string(name)};
}

void Game::load(Area area) {
    engine_->load_area(area);
}

void Game::set(Cell cell, std::string_view name, int param2) {
    fill({cell, cell}, name, param2);
}

void Game::fill(Area area, std::string_view name, int param2) {
    area = Area::between(area.min, area.max);
    load(area);
    area.for_each([&](Cell cell) { core().world.set_node(cell, name, param2); });
}

NodeRecord Game::node(Cell cell) {
    load({cell, cell});
    return core().world.get_node(cell);
}

int Game::count(Area area, std::string_view name) {
    load(area);
    return int(
        core().world.find_nodes_in_area(area, core().items.node_set({std::string(name)})).size());
}

MetadataRef Game::meta(Cell cell) {
    load({cell, cell});
    return core().world.get_meta(cell);
}

Texts Game::list_at(Cell cell, std::string_view list) {
    Texts stacks;
    for (const ItemStack& stack : meta(cell).inventory().get_list(list))
        stacks.push_back(stack.to_string());
    return stacks;
}

void Game::fire_timer(Cell cell, std::optional<double> elapsed) {
    const NodeDefinition& definition = node(cell).definition();
    const std::optional<double> left = core().world.get_timer(cell);
    if (!left) throw Error(concat("No timer runs at ", cell));
    // A copy, because the period is still needed after the timer has been stopped.
    const auto timer =
        engine_->parts().map.block_holding(cell)->timers.at(host::index_in_block(cell));
    // Stopped before the callback, so that a timer which `on_timer` itself starts stays in place
    // when it returns false. When it returns true, the timer starts over with its full former
    // period, whatever `elapsed` was.
    core().world.stop_timer(cell);
    if (definition.on_timer(cell, elapsed.value_or(*left)))
        core().world.start_timer(cell, host::to_seconds(timer.period));
}

void Game::run_rules(Cell cell, std::optional<std::string_view> label) {
    // The neighbour search can reach into blocks next to the cell's own, so those are loaded too,
    // cut off at the edge of the map.
    load(Area::around(cell, BLOCK_SIZE).overlap(MAP_AREA));
    const host::Parts& parts = engine_->parts();
    for (const AbmDefinition& rule : core().rules.registered_abms()) {
        // The node is read anew for each rule, so once an action has changed it, the later rules
        // are matched against the new node.
        if ((label && rule.label != *label) ||
            !core().items.node_set(rule.nodenames).contains(node(cell)))
            continue;
        // A rule that names no neighbours fits anywhere; one that gives no range looks one cell
        // away.
        if (rule.neighbors.empty() ||
            has_neighbour(parts.map, cell, rule.neighbors_range.value_or(1),
                          core().items.node_set(rule.neighbors))) {
            rule.action(cell, node(cell), parts.objects.counts_around(host::block_of(cell)));
        }
    }
}

std::vector<ObjectRef> Game::entities(std::string_view name) const {
    std::vector<ObjectRef> found = engine_->entities();
    if (!name.empty())
        std::erase_if(found,
                      [&](const ObjectRef& object) { return object.entity()->name != name; });
    return found;
}

std::map<std::string, int> Game::dropped_items() const {
    std::map<std::string, int> counts;
    for (const ObjectRef& object : entities("__builtin:item")) {
        const ItemStack stack =
            core().items.stack(object.entity()->describe()["itemstring"].text().value_or(""));
        // Stacks of one name add up: 5 and 3 of an item lying apart count as 8.
        counts[stack.name()] += stack.count();
    }
    return counts;
}

const std::vector<host::Event>& Game::events() const {
    for (host::Event& event : parts_->journal.take_events()) {
        const auto* line = std::get_if<host::LogEvent>(&event);
        // `line` points into `event`, so its text has to be copied before the next line moves the
        // event away.
        if (line && line->level == LogLevel::error) parts_->errors.push_back(line->text);
        parts_->events.push_back(std::move(event));
    }
    return parts_->events;
}

Texts Game::log(LogLevel level) const {
    Texts lines;
    for (const host::LogEvent& event : events_of<host::LogEvent>()) {
        if (event.level == level) lines.push_back(event.text);
    }
    return lines;
}

namespace {

template <class Kind>
Texts texts_of(const Game& game, std::string Kind::*field) {
    Texts texts;
    for (const Kind& event : game.events_of<Kind>()) texts.push_back(event.*field);
    return texts;
}

}  // namespace

Texts Game::console() const {
    return texts_of(*this, &host::ConsoleEvent::text);
}

Texts Game::sounds() const {
    return texts_of(*this, &host::SoundEvent::name);
}

Texts Game::particles() const {
    return texts_of(*this, &host::ParticlesEvent::texture);
}

void Game::forget_events() {
    // Drains the journal first; otherwise events from before this call would turn up in the next
    // look, and their error lines would not yet be set aside.
    events();
    parts_->events.clear();
}

Texts Game::take_errors() {
    events();
    return std::exchange(parts_->errors, {});
}

Module test_module(std::function<void(Core&)> load) {
    return {.name = "test", .load = std::move(load)};
}

}  // namespace tesselund::testing
