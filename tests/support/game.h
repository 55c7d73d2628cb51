// The real game on the real host, in a world that lasts for one test. It reads like play:
//
//     class Doors : public GameTest {
//         void SetUp() override { start({default_::module(), doors::module()}); }
//     };
//     TEST_F(Doors, StandOnTheFloor) {
//         Player ann = join("ann");
//         set(floor, "default:stone");
//         ann.place("doors:door_wood", floor);
//         EXPECT_EQ(node_at(floor.above()), "doors:door_wood_a");
//     }
//
// The world is "void" unless the setting `mg_name` says otherwise: sunlit air, 8:00, and players
// at (0,0,0), with the blocks from -32 to 47 active around them. Whatever names a cell loads it.
#pragma once

#include <functional>
#include <map>
#include <memory>
#include <optional>
#include <string>
#include <vector>

#include "tesselund/host/events.h"
#include "tesselund/host/players/inventory_slot.h"
#include "tesselund/platform/core.h"

namespace tesselund::host {
class Engine;
class PlayerInput;
}  // namespace tesselund::host

namespace tesselund::testing {

class Game;

inline constexpr Cell UP = {0, 1, 0}, DOWN = {0, -1, 0};

using Slot = host::InventorySlot;

// One player's hands. What the host itself refuses, such as a dig with no fit tool, raises an
// error.
class Player {
public:
    Player(Game& game, std::string name) : game_(&game), name_(std::move(name)) {}

    const std::string& name() const { return name_; }
    ObjectRef object() const;
    InventoryRef inventory() const { return object().get_inventory(); }
    Slot slot(int index, std::string list = "main") const;

    void go(Position pos) const;
    void look(Vector direction) const;
    void sneak(bool on = true) const;
    void wield(int index) const;
    // Sets the wielded stack.
    void hold(std::string_view itemstring) const;
    // Adds to the list "main".
    void give(std::string_view itemstring) const;
    void grant(const PrivilegeSet& privileges) const;

    // The right click, on that face of the node; the second form holds the item first.
    void place(Cell under, Cell face = UP) const;
    void place(std::string_view itemstring, Cell under, Cell face = UP) const;
    void rightclick(ObjectRef target) const;
    void dig(Cell cell) const;
    void punch(Cell cell, Cell face = UP) const;
    void punch(ObjectRef target) const;
    void use() const;
    void use(Cell under, Cell face = UP) const;
    void use(ObjectRef target) const;
    void drop() const;
    void move(const Slot& from, const Slot& to, std::optional<int> count = {}) const;
    // Lays the rows of item strings into the craft grid, and gives the result's item string.
    std::string preview_craft(const std::vector<Texts>& rows) const;
    // Says the line, and gives the chat lines that this player got for it.
    Texts say(std::string_view line) const;
    void open_inventory() const;
    void submit(const Fields& fields) const;
    void respawn() const;
    void leave() const;

    // The wielded stack's item string.
    std::string wielded() const;
    // How many items of that name the list "main" holds.
    int count(std::string_view item) const;
    // Since the events were last forgotten.
    Texts chat() const;
    // The form last shown to this player since then.
    std::optional<host::FormEvent> form() const;

private:
    host::PlayerInput input() const;

    Game* game_;
    std::string name_;
};

class Game {
public:
    using SettingList = std::map<std::string, std::string>;

    Game();
    virtual ~Game();

    // Set before `start`.
    bool singleplayer = false;
    std::uint64_t seed = 1;

    // Starts the built-in services and the modules. After `stop` or `crash` the world is the same.
    void start(std::vector<Module> modules = {}, SettingList settings = {});
    // Saves and shuts down.
    void stop();
    // Ends the game without a save.
    void crash();
    // Stops, and starts again as before. Players must join again.
    void restart();
    void save();
    // Runs server steps of 0.05 s.
    void step(double seconds = 0.05);

    Core& core() const;
    host::Engine& engine() const { return *engine_; }
    // Exists from the constructor on, for files that a start is to find.
    const std::string& world_path() const { return world_path_; }

    // Raises an error when the join is refused.
    Player join(std::string_view name, std::string_view password = "");

    void load(Area area);
    void set(Cell cell, std::string_view name, int param2 = 0);
    void fill(Area area, std::string_view name, int param2 = 0);
    NodeRecord node(Cell cell);
    std::string node_at(Cell cell) { return node(cell).name(); }
    int count(Area area, std::string_view name);
    MetadataRef meta(Cell cell);
    // Item strings, "" for an empty slot.
    Texts list_at(Cell cell, std::string_view list = "main");
    // Runs the node's timer out now, as if `elapsed` seconds had passed (absent: what it had left).
    void fire_timer(Cell cell, std::optional<double> elapsed = {});
    // Runs the action of each periodic rule that fits the node and its neighbours once, whatever
    // its chance; only those of that label, when one is given.
    void run_rules(Cell cell, std::optional<std::string_view> label = {});

    // The active entities, oldest first; all of them for "".
    std::vector<ObjectRef> entities(std::string_view name = "") const;
    // How many items of each name lie around.
    std::map<std::string, int> dropped_items() const;

    // What happened since the start, or since `forget_events`.
    const std::vector<host::Event>& events() const;
    template <class Kind>
    std::vector<Kind> events_of() const {
        std::vector<Kind> found;
        for (const host::Event& event : events()) {
            if (const Kind* wanted = std::get_if<Kind>(&event)) found.push_back(*wanted);
        }
        return found;
    }
    Texts log(LogLevel level) const;
    Texts console() const;
    Texts sounds() const;
    // Their textures, for particles and spawners alike.
    Texts particles() const;
    void forget_events();
    // The lines logged at "error" that nobody has taken yet. Forgetting events does not drop them.
    Texts take_errors();

private:
    struct Parts;

    std::string world_path_;
    std::unique_ptr<Parts> parts_;
    std::unique_ptr<host::Engine> engine_;
};

// A module named "test" that loads after all the others, for a test's own content.
Module test_module(std::function<void(Core&)> load);

}  // namespace tesselund::testing
