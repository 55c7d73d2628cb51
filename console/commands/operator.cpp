/*
 * Inspects and changes the running world on the operator's behalf, and reports what it finds as
 * results. A handler reads its words up to finish(), or takes the whole rest of the line, before
 * it changes anything. Handlers that read or write cells first have the engine load the area.
 * Stacks and nodes are changed inside engine.operate and then logged as the operator's doing.
 */
#include "console/commands/commands.h"
#include "console/records.h"
#include "console/show.h"
#include "console/surface_map.h"

namespace tesselund::console {
namespace {

// In seconds, not steps; the number of steps is this divided by STEP_SECONDS.
constexpr int LONGEST_STEP = 100'000;
constexpr int USUAL_MAP_RADIUS = 10, LARGEST_MAP_RADIUS = 64;
constexpr int HIGHEST_PARAM2 = 255;

// Turns an inventory into a record of list names and item strings. A null inventory gives an empty
// record. Empty stacks get an entry too, so that a place in the list still tells the slot.
Value lists_of(const Inventory* inventory) {
    Value lists = Value::record();
    if (!inventory) return lists;
    for (const auto& [name, stacks] : *inventory) {
        Value itemstrings = Value::list();
        for (const ItemStack& stack : stacks) itemstrings.push(stack.to_string());
        lists.set(name, std::move(itemstrings));
    }
    return lists;
}

void step(Session& session, Arguments& words, Answer&) {
    const double seconds = words.number("SECONDS");
    words.finish();
    if (seconds < 0 || seconds > LONGEST_STEP) {
        throw Error(concat("SECONDS must be from 0 to ", LONGEST_STEP, "."));
    }
    host::Engine& engine = session.world().engine;
    // A time worth 2.5 steps runs 3, since lround takes halves away from zero. One worth 0.4 would
    // round to 0 but still runs 1, and only a time of zero runs none.
    const long steps = std::max(std::lround(seconds / host::STEP_SECONDS), seconds > 0 ? 1L : 0L);
    // Both conditions are looked at before each step. A shutdown that a step asks for ends the
    // loop without an error, while an interruption raises one; the steps already run stay in
    // effect either way.
    for (long done = 0; done < steps && !engine.is_shutdown_requested(); ++done) {
        if (session.is_interrupted()) throw Error("The steps were interrupted.");
        engine.step();
    }
}

// An item string has quotes of its own, so only a pair around the whole of it is the console's.
std::string_view unquoted(std::string_view text) {
    const std::string_view word = trim(text);
    // The next quote after the first must be the last character, so "a" "b" is left as it is. A
    // lone quote is left too: find gives npos, which is not size() - 1.
    const bool is_quoted = word.starts_with('"') && word.find('"', 1) == word.size() - 1;
    return is_quoted ? word.substr(1, word.size() - 2) : text;
}

void hold(Session& session, Arguments& words, Answer&) {
    OpenWorld& world = session.world();
    const ObjectRef player = world.player().object();
    // Takes everything left on the line, so no finish() is needed.
    const std::string_view text = unquoted(words.rest());
    // No text, or a pair of quotes around nothing, stands for an empty stack and so empties the
    // hand; read_stack is not asked then.
    const std::optional<ItemStack> stack =
        text.empty() ? ItemStack() : world.engine.core().items.read_stack(text);
    if (!stack) throw Error("An item string is NAME [COUNT [WEAR [METADATA]]].");
    world.engine.operate([&] { player.set_wielded_item(*stack); });
    world.engine.core().log.action("The operator sets the wielded item of ",
                                   player.get_player_name(), " to ", quote(stack->to_string()));
}

void set(Session& session, Arguments& words, Answer&) {
    const Area area = words.area();
    const std::string name = words.word("NAME");
    const int param2 = words.at_end() ? 0 : words.whole("PARAM2", 0, HIGHEST_PARAM2);
    words.finish();
    host::Engine& engine = session.world().engine;
    Core& core = engine.core();
    // Checked before the name is turned into a node and before any area is loaded, so that an
    // unknown name leaves the world alone.
    if (!core.items.find_node(name)) throw Error("No node is registered under that name.");
    const NodeRecord node = core.items.node(name, param2);
    engine.load_area(area);
    // Counted inside the operation and used after it, to tell a full success from a partial one
    // and from none.
    int cells = 0, refused = 0;
    engine.operate([&] {
        area.for_each([&](Cell cell) {
            ++cells;
            refused += !core.world.set_node(cell, node);
        });
    });
    // Leaves out what is usual: a param2 of 0, and the second corner when the area is a single
    // cell.
    const std::string what = concat(name, param2 ? concat(" with param2 ", param2) : "", " at ",
                                    area.min, area.max == area.min ? "" : concat("..", area.max));
    // The log is written before the error below is raised, so that a partial write is on record.
    // With 3 of 8 cells refused, the other 5 stay written although the command fails.
    if (refused == 0) {
        core.log.action("The operator sets ", what);
    } else if (refused < cells) {
        core.log.action("The operator sets ", what, ", but ", refused, " of its ", cells,
                        " cells could not be written");
    } else {
        core.log.action("The operator could not set ", what, ": no cell could be written");
    }
    if (refused > 0) throw Error(concat(refused, " of the cells could not be written."));
}

void node(Session& session, Arguments& words, Answer& answer) {
    const Cell cell = words.cell();
    words.finish();
    host::Engine& engine = session.world().engine;
    // An area with the same cell at both corners, to load just the place that is read.
    engine.load_area({cell, cell});
    World& world = engine.core().world;
    const NodeRecord found = world.get_node(cell);
    const Metadata metadata = world.get_meta(cell).to_table();
    answer.result = {
        {"name", found.name()},
        {"param2", found.param2},
        {"level", world.get_node_level(cell)},
        {"light", to_result(world.get_node_light(cell))},
        {"heat", to_result(world.get_heat(cell))},
        {"humidity", to_result(world.get_humidity(cell))},
        {"timer", to_result(world.get_timer(cell))},
        {"meta", metadata.fields},
        {"lists", to_result(lists_of(&metadata.inventory))},
    };
}

void count(Session& session, Arguments& words, Answer& answer) {
    const Area area = words.area();
    words.finish();
    host::Engine& engine = session.world().engine;
    engine.load_area(area);
    const Core& core = engine.core();
    // One counter for each content ID, indexed by the ID itself, so the pass over the box needs no
    // lookup by name. Names are fetched afterwards, and just for the IDs that occurred.
    std::vector<int> by_id(core.items.content_count());
    area.for_each([&](Cell cell) { ++by_id[core.world.get_node(cell).id()]; });
    Value by_name = Value::record();
    for (std::size_t id = 0; id < by_id.size(); ++id) {
        if (by_id[id] > 0) by_name.set(core.items.content(ContentId(id)).name, by_id[id]);
    }
    answer.result = to_result(by_name);
}

void list(Session& session, Arguments& words, Answer& answer) {
    const std::string where = words.word("WHERE");
    words.finish();
    OpenWorld& world = session.world();
    const InventoryLocation location = world.inventory_at(where);
    // Where find gives null, the answer is an empty record and not an error.
    answer.result = to_result(lists_of(world.engine.core().inventories.find(location)));
}

void player(Session& session, Arguments& words, Answer& answer) {
    words.finish();
    const ObjectRef object = session.world().player().object();
    const PhysicsOverride physics = object.get_physics_override();
    answer.result = {
        {"name", object.get_player_name()},
        {"id", session.world().engine.number_of(object)},
        {"pos", to_result(object.get_pos())},
        {"hp", object.get_hp()},
        {"breath", object.get_breath()},
        {"wielded", object.get_wielded_item().to_string()},
        {"armor_groups", to_result(record_of(object.get_armor_groups()))},
        {"physics",
         to_result(Value::record(
             {{"speed", physics.speed}, {"jump", physics.jump}, {"gravity", physics.gravity}}))},
    };
}

// The nametag has a getter of its own, so its text and color are merged into the other properties
// here.
Value properties_of(ObjectRef object) {
    const Nametag& tag = object.get_nametag();
    return merged(record_of(object.get_properties()),
                  Value::record({{"nametag", tag.text}, {"nametag_color", tag.color}}));
}

void objects(Session& session, Arguments& words, Answer& answer) {
    words.finish();
    host::Engine& engine = session.world().engine;
    // Set before the loop so that a world without entities answers with an empty array; an
    // untouched Result would be null.
    answer.result = Result::array();
    for (const ObjectRef object : engine.entities()) {
        // Relies on engine.entities() to give only objects that have an entity, as the pointer is
        // not checked.
        const Entity& entity = *object.entity();
        answer.result.push_back({
            {"id", engine.number_of(object)},
            {"name", entity.name},
            {"pos", to_result(object.get_pos())},
            {"velocity", to_result(object.get_velocity())},
            {"properties", to_result(properties_of(object))},
            {"state", to_result(merged(Value::record(), entity.describe()))},
        });
    }
}

void show_definitions(Session& session, Arguments& words, Answer& answer) {
    // A missing KIND goes to show as an empty string, but a missing NAME as nullopt.
    const std::string kind = words.optional_word().value_or("");
    const std::optional<std::string> name = words.optional_word();
    words.finish();
    answer.result = to_result(show(session.world().engine.core(), kind, name));
}

void around(Session& session, Arguments& words, Answer& answer) {
    const int radius =
        words.at_end() ? USUAL_MAP_RADIUS : words.whole("RADIUS", 0, LARGEST_MAP_RADIUS);
    words.finish();
    OpenWorld& world = session.world();
    answer.result = surface_map(world.engine, world.player().object(), radius);
}

void save(Session& session, Arguments& words, Answer&) {
    words.finish();
    if (!session.world().engine.save())
        throw Error("The world could not be saved; the log says why.");
}

constexpr Command COMMANDS[] = {
    {"around", "[RADIUS]", "a map of the surface around the player", around},
    {"player", "", "the player's place, health and wielded stack", player},
    {"node", "POS", "the node there, with its light, metadata and lists", node},
    {"count", "POS..POS", "how many of each node the box holds", count},
    {"list", "WHERE", "the lists of an inventory", list},
    {"objects", "", "every active entity", objects},
    {"show", "KIND [NAME]", "definitions: items, recipes, entities, modules ...", show_definitions},
    {"step", "SECONDS", "run server steps", step},
    {"hold", "ITEMSTRING", "set the player's wielded stack", hold},
    {"set", "POS[..POS] NAME [PARAM2]", "write nodes", set},
    {"save", "", "save the world now", save},
};

}  // namespace

std::span<const Command> operator_commands() {
    return COMMANDS;
}

}  // namespace tesselund::console
