// /teleport

#include <algorithm>
#include <cmath>

#include "tesselund/builtin/game/commands/commands.h"
#include "tesselund/builtin/game/commands/parameters.h"

namespace tesselund::builtin {
namespace {

constexpr std::string_view OUT_OF_BOUNDS = "Cannot teleport out of map bounds!";

// Three plain decimals. `string_to_pos` would also take parentheses and exponents.
std::optional<Position> read_coordinates(std::string_view text) {
    Position pos;
    // "10, -5 3.5" is read as 10, -5 and 3.5: a comma or a space must stand before the second and
    // third number, and further spaces are skipped.
    for (double* const coordinate : {&pos.x, &pos.y, &pos.z}) {
        if (coordinate != &pos.x) {
            if (!text.starts_with(',') && !text.starts_with(' ')) return std::nullopt;
            text = skip_spaces(text.substr(1));
        }
        const std::optional<double> number = to_number(take_run(text, "0123456789.-"));
        if (!number) return std::nullopt;
        *coordinate = *number;
    }
    // Left-over text means that these are not coordinates, so "1,2,3 x" is not cut short to a
    // valid place.
    return text.empty() ? std::optional(pos) : std::nullopt;
}

bool is_within_limit(const Core& core, Position pos) {
    // The setting can narrow the map but not widen it, because is_in_map must hold as well. With a
    // limit of 100, a height of -101 is out.
    const double limit = core.settings.get_number("map_generation_limit").value_or(MAP_LIMIT);
    return is_in_map(pos) && std::max({std::abs(pos.x), std::abs(pos.y), std::abs(pos.z)}) <= limit;
}

Position free_place_beside(const Core& core, ObjectRef player) {
    // Takes the first side, in the order of SIDES, whose node is known and not walkable. If none
    // will do, the traveller lands on the player's own position.
    for (const Cell side : SIDES) {
        const Position place = player.get_pos() + side;
        const NodeRecord node = core.world.get_node(nearest_cell(place));
        if (!node.is_ignore() && !node.definition().walkable) return place;
    }
    return player.get_pos();
}

// Nothing when the destination is neither coordinates nor a player who is online. The reply and
// the log name the traveller as `subject`.
std::optional<CommandResult> send(Core& core, std::string_view caller, ObjectRef traveller,
                                  std::string_view subject, std::string_view destination) {
    std::string place_text;
    if (const std::optional<Position> pos = read_coordinates(destination)) {
        // Coordinates out of bounds are an answer, not a failed reading, so teleport stops here
        // and does not go on to try names.
        if (!is_within_limit(core, *pos)) return failure(OUT_OF_BOUNDS);
        if (!traveller) return std::nullopt;
        traveller.set_pos(*pos);
        // The subject is empty for the caller and brings its own space for others, which gives "to
        // ..." or "sam to ...".
        place_text = concat(subject, "to ", *pos);
    } else {
        const ObjectRef host = core.players.get_player_by_name(destination);
        if (!traveller || !host) return std::nullopt;
        const Position place = free_place_beside(core, host);
        traveller.set_pos(place);
        place_text = concat(subject, "to ", destination, " at ", place);
    }
    core.log.action(caller, " teleports ", place_text);
    return success("Teleporting ", place_text);
}

CommandResult teleport(Core& core, std::string_view caller, std::string_view param) {
    // The whole parameter is first tried as a destination for the caller, which takes no bring
    // privilege. "sam 1,2,3" is neither coordinates nor, normally, a player, so it goes on to be
    // split into the traveller "sam" and the destination "1,2,3".
    if (auto result = send(core, caller, core.players.get_player_by_name(caller), "", param))
        return *result;
    if (!core.auth.has_privilege(caller, "bring")) {
        return failure(
            "You don't have permission to teleport other players (missing bring privilege)");
    }
    const auto [name, destination] = split_at_spaces(param);
    if (const ObjectRef other = core.players.get_player_by_name(name)) {
        if (auto result = send(core, caller, other, concat(name, " "), destination)) return *result;
    }
    return failure("Invalid parameters (", in_quotes(param),
                   ") or player not found (see /help teleport)");
}

constexpr BuiltinCommand COMMANDS[] = {
    {"teleport", "<X>,<Y>,<Z> | <to_name> | <name> <X>,<Y>,<Z> | <name> <to_name>",
     "teleport to given position", "teleport", teleport, Logging::itself},
};

}  // namespace

void load_teleport_command(Core& core) {
    register_commands(core, COMMANDS);
}

}  // namespace tesselund::builtin
