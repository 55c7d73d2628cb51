// The commands that inspect and revert the host's record of changed nodes.

#include <algorithm>

#include "tesselund/builtin/game/commands/commands.h"
#include "tesselund/builtin/game/commands/parameters.h"

namespace tesselund::builtin {
namespace {

// Has no full stop: the two commands add one in their replies, while inspect tells it as it
// stands.
constexpr std::string_view DISABLED = "Rollback functions are disabled";
constexpr int HIGHEST_LIMIT = 100;
// In lines. A longer report of a revert is replaced by a single line.
constexpr std::size_t LONGEST_LOG = 100;
constexpr double DEFAULT_REVERT_SECONDS = 60;

struct Inspection {
    double range = 0, seconds = 86400, limit = 5;
};

// By player: what to look up at the next node that they punch.
using WaitingInspections = std::map<std::string, Inspection, std::less<>>;

bool is_recording(const Core& core) {
    return core.settings.is_on("enable_rollback_recording");
}

// Reads up to three numbers in the order range, seconds, limit; those that are missing keep their
// defaults. "3 600" gives range 3, seconds 600 and limit 5.
Inspection read_inspection(std::string_view param) {
    // Skips whatever stands before the first digit. Without a digit nothing is left, and all three
    // defaults stand.
    param.remove_prefix(std::ranges::find_if(param, is_digit) - param.begin());
    Inspection inspection;
    // Text that is not a digit stops the reading, since take_digits then leaves it in place: "3 x
    // 7" sets the range only.
    for (double* const number : {&inspection.range, &inspection.seconds, &inspection.limit}) {
        *number = take_digits(param).value_or(*number);
        param = skip_spaces(param);
    }
    return inspection;
}

CommandResult rollback_check(Core& core, std::string_view caller, std::string_view param) {
    if (!is_recording(core)) return failure(DISABLED, ".");
    const Inspection inspection = read_inspection(param);
    // Also catches the infinity that take_digits gives for an overlong number, so inspect can turn
    // the limit into an int.
    if (inspection.limit > HIGHEST_LIMIT) return failure("That limit is too high!");

    // One request is kept for each caller, and a second one before the punch replaces the first.
    core.modules.get<WaitingInspections>().insert_or_assign(std::string(caller), inspection);
    return success("Punch a node (range=", inspection.range, ", seconds=", inspection.seconds,
                   "s, limit=", inspection.limit, ")");
}

void inspect(Core& core, std::string_view name, Cell cell, const Inspection& inspection) {
    const auto tell = [&](const auto&... pieces) {
        core.players.chat_send_player(name, concat(pieces...));
    };
    tell("Checking ", cell, "...");
    const auto actions = core.rollback.get_node_actions(cell, floor_to_int(inspection.range),
                                                        inspection.seconds, int(inspection.limit));
    // No result at all means that rollback is disabled; an empty list means that nothing was
    // found.
    if (!actions) return tell(DISABLED);
    if (actions->empty()) {
        tell("Nobody has touched the specified location in ", inspection.seconds, " seconds");
    }
    // Goes through the list from its end, so the last action in it is told first.
    for (auto action = actions->rbegin(); action != actions->rend(); ++action) {
        tell(action->cell, " ", action->actor, " ", action->old_node, " -> ", action->new_node, " ",
             core.clock.now() - action->time, " seconds ago.");
    }
}

CommandResult rollback(Core& core, std::string_view caller, std::string_view param) {
    if (!is_recording(core)) return failure(DISABLED, ".");
    // A colon stands before an actor's full name; anything else is a player's.
    std::size_t colon = param.find(':');
    // A colon counts only if text follows it directly. In ": :lava 30" the first is passed over,
    // and the second gives the actor "lava" and 30 seconds. If no colon qualifies, the parameter
    // is read as a player's name.
    while (colon != param.npos && split_at_space(param.substr(colon + 1)).first.empty()) {
        colon = param.find(':', colon + 1);
    }
    const bool is_player = colon == param.npos;
    auto [name, rest] = split_at_spaces(is_player ? param : param.substr(colon + 1));
    if (name.empty()) {
        return failure("Invalid parameters. See /help rollback and /help rollback_check.");
    }
    const std::string actor = concat(is_player ? "player:" : "", name);
    // "sam 120" reverts 120 seconds of "player:sam". When the rest does not start with a digit,
    // the default holds.
    const double seconds = take_digits(rest).value_or(DEFAULT_REVERT_SECONDS);

    core.players.chat_send_player(
        caller, concat("Reverting actions of ", actor, " since ", seconds, " seconds."));
    RollbackOutcome outcome = core.rollback.revert_actions_by(actor, seconds);
    // Done before the verdict is added, so the verdict is the last line even when the report
    // itself is dropped.
    if (outcome.log.size() > LONGEST_LOG) outcome.log = {"(log is too long to show)"};
    outcome.log.push_back(concat("Reverting actions ", outcome.success ? "succeeded." : "FAILED."));
    return {outcome.success, join(outcome.log, "\n")};
}

constexpr BuiltinCommand COMMANDS[] = {
    {"rollback_check", "[<range>] [<seconds>] [limit]",
     "Check who has last touched a node or near it, max. <seconds> ago (default range=0, "
     "seconds=86400=24h, limit=5)",
     "rollback", rollback_check},
    {"rollback", "<player name> [<seconds>] | :<actor> [<seconds>]",
     "revert actions of a player; default for <seconds> is 60", "rollback", rollback},
};

}  // namespace

void load_rollback_commands(Core& core) {
    // The hook keeps a reference to this map and rollback_check looks the same one up, so it must
    // exist before either runs and must outlive the hook.
    auto& waiting = core.modules.emplace<WaitingInspections>();
    core.hooks.on_punchnode.add(
        [&core, &waiting](Cell cell, NodeRecord, ObjectRef puncher, const PointedThing&) {
            // Taking the entry out makes each request good for one punch; later punches by that
            // player find nothing until the command is given again.
            if (const auto entry = waiting.extract(puncher.get_player_name())) {
                inspect(core, entry.key(), cell, entry.mapped());
            }
        });
    register_commands(core, COMMANDS);
}

}  // namespace tesselund::builtin
