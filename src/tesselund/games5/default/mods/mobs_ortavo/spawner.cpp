/*
 * Adds a node that makes creatures appear around it, following a line of settings typed by a
 * player. The line in the node's "command" metadata is the state that counts: `construct` writes
 * the default, `receive_settings` replaces it once it has passed the checks, and `run_spawner`
 * reads it afresh each time. Both readers go through `read_command` and `present_name`, so what is
 * accepted and what is spawned are understood in the same way.
 */
#include "tesselund/games5/default/mods/mobs_ortavo/spawner.h"

#include <algorithm>

#include "tesselund/builtin/game/protection.h"
#include "tesselund/games5/default/mods/default/default.h"
#include "tesselund/games5/default/mods/mobs_ortavo/surroundings.h"

namespace tesselund::mobs {
namespace {

// Its amount of 0 keeps a new spawner idle.
constexpr std::string_view DEFAULT_COMMAND = "mobs:pumba 10 15 0 0";
constexpr double MAX_AMOUNT = 10;
constexpr double MAX_PLAYER_DISTANCE = 20;
// Reaches beyond the corners of the spawning square, which lie about 7.1 away, so a new creature
// counts from the moment it appears.
constexpr double COUNTING_RADIUS = 9;
// From the spawner to the corner of the square in which creatures appear.
constexpr Cell SPREAD = {5, 0, 5};

// The words of a spawner's settings. One that is missing, or no number, is absent.
struct Command {
    std::string kind;
    std::optional<double> min_light, max_light, amount, player_distance;
};

// "mobs:pumba 10 15 0 0" gives the kind, light from 10 to 15, an amount of 0 and a player distance
// of 0.
Command read_command(std::string_view text) {
    Texts words = split(text, " ");
    // Fills up a short line, so that the five words can be read by index, and drops whatever
    // follows the fifth.
    words.resize(5);
    return {words[0], to_number(words[1]), to_number(words[2]), to_number(words[3]),
            to_number(words[4])};
}

// Settings may name a kind by its older name, as the default ones do. What spawns under that name
// turns into the kind of today, so that is the one to count, or there would be no end of them.
std::string_view present_name(const Mobs& mobs, std::string_view kind) {
    // The result may be a view of the argument itself, so the string behind `kind` has to outlive
    // it.
    return mobs.rules.offers_spawn_and_alias_mob ? mobs.core.items.resolve_alias(kind) : kind;
}

bool is_valid(const Mobs& mobs, const Command& command) {
    const auto up_to = [](std::optional<double> number, double limit) {
        // A missing number fails the test, so a player has to give all four. Both ends of the
        // range are allowed.
        return number && *number >= 0 && *number <= limit;
    };
    return mobs.spawning_mobs.contains(present_name(mobs, command.kind)) &&
           up_to(command.min_light, default_::LIGHT_SUN) &&
           up_to(command.max_light, default_::LIGHT_SUN) && up_to(command.amount, MAX_AMOUNT) &&
           up_to(command.player_distance, MAX_PLAYER_DISTANCE);
}

void construct(MetadataRef meta) {
    // "${command}" makes the form show what the metadata holds at that time, so the form need not
    // be rebuilt when the settings change.
    const Form form = Form().field("text", "Mob MinLight MaxLight Amount PlayerDist", "${command}");
    meta.set_string("formspec", form.text());
    meta.set_string("infotext", "Spawner Not Active (enter settings)");
    meta.set_string("command", DEFAULT_COMMAND);
}

void receive_settings(Mobs& mobs, Cell cell, const Fields& fields, ObjectRef sender) {
    Core& core = mobs.core;
    const std::string text = field_of(fields, "text").value_or("");
    // Also covers a form that was closed without sending the text field.
    if (text.empty()) return;

    const std::string name = sender.get_player_name();
    // Comes before the text is read, so someone without rights here learns nothing about the
    // settings and changes nothing.
    if (builtin::refuse_if_protected(core, cell, name)) return;
    const Command command = read_command(text);
    // The old settings stay in force when the new ones are refused.
    if (!is_valid(mobs, command)) {
        core.players.chat_send_player(name, "Mob Spawner settings failed!");
        return;
    }
    const MetadataRef meta = core.world.get_meta(cell);
    meta.set_string("command", text);
    meta.set_string("infotext", concat("Spawner Active (", command.kind, ")"));
}

int count_near(Mobs& mobs, Cell cell, std::string_view kind) {
    const auto is_of_kind = [kind](ObjectRef object) {
        // A player has no entity, so that is tested before the name is read.
        return object.entity() && object.entity()->name == kind;
    };
    return int(std::ranges::count_if(mobs.objects_near(cell, COUNTING_RADIUS), is_of_kind));
}

void run_spawner(Mobs& mobs, Cell cell, NodeSet air) {
    Core& core = mobs.core;
    const Command command = read_command(core.world.get_meta(cell).get_string("command"));
    // The limits are tested before they are dereferenced below, and an idle spawner stops here
    // before the costlier searches.
    if (!command.min_light || !command.max_light || command.amount.value_or(0) == 0) return;

    const std::string_view kind = present_name(mobs, command.kind);
    // The amount may hold a fraction: with 2.5 a third creature still comes, as 2 is less, and a
    // fourth does not.
    if (count_near(mobs, cell, kind) >= *command.amount) return;
    const double player_distance = command.player_distance.value_or(0);
    // A distance of 0 switches this condition off, and the spawner then works without a player
    // near.
    if (player_distance > 0 && !player_near(core, cell, player_distance)) return;

    // Searches one flat layer of 11 by 11 cells at the spawner's own height.
    const auto free_cells = core.world.find_nodes_in_area({cell - SPREAD, cell + SPREAD}, air);
    if (free_cells.empty()) return;
    const Cell place = core.random.pick(free_cells);
    const int light = core.world.get_node_light(place).value_or(0);
    // Just the one cell picked is tested. If its light does not fit, this run ends without a
    // creature and a later one picks again.
    if (light < *command.min_light || light > *command.max_light) return;
    core.objects.add_entity(Position(place).above(0.5), kind);
}

}  // namespace

void load_spawner(Mobs& mobs) {
    Core& core = mobs.core;
    // The callbacks keep references to `mobs` and `core`, so both have to live as long as the
    // registrations.
    core.items.register_node(
        "mobs:spawner",
        {
            .description = "Mob Spawner",
            .drawtype = DrawType::glasslike,
            .tiles = {"mob_spawner.png"},
            .paramtype = ParamType::light,
            .groups = {{"cracky", 1}},
            .on_construct = [&core](Cell cell) { construct(core.world.get_meta(cell)); },
            .on_receive_fields =
                [&mobs](Cell cell, std::string_view, const Fields& fields, ObjectRef sender) {
                    receive_settings(mobs, cell, fields, sender);
                },
        });

    const NodeSet air = core.items.node_set({"air"});
    // An interval of 10 seconds and a chance of 1 in 4 give a loaded spawner a run about every 40
    // seconds, and a run adds one creature at most. Without `catch_up`, time spent unloaded is not
    // made up for.
    core.rules.register_abm({
        .nodenames = {"mobs:spawner"},
        .interval = 10,
        .chance = 4,
        .catch_up = false,
        .action = [&mobs, air](Cell cell, NodeRecord,
                               ObjectCounts) { run_spawner(mobs, cell, air); },
    });
}

}  // namespace tesselund::mobs
