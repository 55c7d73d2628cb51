// The commands that send players away and keep them out.

#include "tesselund/builtin/game/commands/commands.h"
#include "tesselund/builtin/game/commands/parameters.h"

namespace tesselund::builtin {
namespace {

// An empty name asks for the list. Otherwise the player must be found by name before ban_player is
// tried, so a name that is not found gets its own reply.
CommandResult ban(Core& core, std::string_view caller, std::string_view name) {
    if (name.empty()) return success("Ban list: ", core.server.get_ban_list());
    if (!core.players.get_player_by_name(name)) return failure("No such player.");
    if (!core.server.ban_player(name)) return failure("Failed to ban player.");

    // Asked for once the ban has gone through; the log and the reply share the same text.
    const std::string description = core.server.get_ban_description(name);
    core.log.action(caller, " bans ", description, ".");
    return success("Banned ", description, ".");
}

CommandResult unban(Core& core, std::string_view caller, std::string_view param) {
    if (!core.server.unban_player_or_ip(param)) return failure("Failed to unban player/IP.");
    core.log.action(caller, " unbans ", param);
    return success("Unbanned ", param);
}

CommandResult kick(Core& core, std::string_view caller, std::string_view param) {
    const Words words = split_at_space(param);
    // "sam being rude" gives the name "sam" and the reason "being rude". When either half is
    // missing, the whole parameter is the name and the reason stays empty.
    const auto [name, reason] = words.has_both() ? words : Words{param, ""};
    if (!core.server.kick_player(name, reason)) return failure("Failed to kick player ", name);

    core.log.action(caller, " kicks ", name,
                    reason.empty() ? "" : " with reason " + in_quotes(reason));
    return success("Kicked ", name);
}

// Each of these handlers writes its own action line, and only after the server call has succeeded,
// so refusals and the listing of bans add none here.
constexpr BuiltinCommand COMMANDS[] = {
    {"ban", "<name>", "Ban IP of player", "ban", ban, Logging::itself},
    {"unban", "<name/ip>", "remove IP ban", "ban", unban, Logging::itself},
    {"kick", "<name> [reason]", "kick a player", "kick", kick, Logging::itself},
};

}  // namespace

void load_moderation_commands(Core& core) {
    register_commands(core, COMMANDS);
}

}  // namespace tesselund::builtin
