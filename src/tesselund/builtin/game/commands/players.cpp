// The commands that players use among and on themselves.

#include <algorithm>

#include "tesselund/builtin/game/commands/commands.h"
#include "tesselund/builtin/game/stat.h"

namespace tesselund::builtin {
namespace {

CommandResult me(Core& core, std::string_view caller, std::string_view action) {
    core.players.chat_send_all(concat("* ", caller, " ", action));
    return {};
}

CommandResult msg(Core& core, std::string_view caller, std::string_view param) {
    // The name ends at the first character that is_space accepts, which need not be a plain space.
    // A parameter that starts with one leaves the name empty.
    const std::string_view receiver(param.begin(), std::ranges::find_if(param, is_space));
    // One character separates name and message, and at least one must follow it: "sam " has size 4
    // against 3 + 1 and is refused, "sam h" has 5 and passes.
    if (receiver.empty() || param.size() <= receiver.size() + 1) {
        return failure("Invalid usage, see /help msg.");
    }
    if (!core.players.get_player_by_name(receiver)) {
        return failure("The player ", receiver, " is not online.");
    }
    const std::string_view message = param.substr(receiver.size() + 1);
    core.log.action("PM from ", caller, " to ", receiver, ": ", message);
    core.players.chat_send_player(receiver, concat("PM from ", caller, ": ", message));
    return success("Message sent.");
}

CommandResult die(Core& core, std::string_view caller, std::string_view) {
    // When the caller is not found as a player, nothing is changed and nothing is counted.
    if (const ObjectRef player = core.players.get_player_by_name(caller)) {
        player.set_hp(0);
        core.statistics.add("suicide", caller);
    }
    return {};
}

CommandResult stat(Core& core, std::string_view caller, std::string_view param) {
    // Only a name that was given is looked up. Without one the form is about the caller, and in
    // both cases it is the caller who is shown it.
    if (!param.empty() && !core.players.get_player_by_name(param))
        return failure("No such player.");
    core.players.show_formspec(caller, "stat", stat_formspec(core, param.empty() ? caller : param));
    return {};
}

constexpr BuiltinCommand COMMANDS[] = {
    {"me", "<action>", "chat action (eg. /me orders a pizza)", "shout", me},
    {"msg", "<name> <message>", "Send a private message", "shout", msg, Logging::itself},
    {"die", "", "Kills yourself.", "", die},
    {"stat", "[name]", "show in-game action statistics", "", stat},
};

}  // namespace

void load_player_commands(Core& core) {
    register_commands(core, COMMANDS);
}

}  // namespace tesselund::builtin
