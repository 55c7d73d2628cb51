#include "tesselund/builtin/game/chatcommands.h"

#include <algorithm>

#include "tesselund/builtin/game/commands/commands.h"
#include "tesselund/builtin/game/commands/parameters.h"
#include "tesselund/platform/profiler.h"

namespace tesselund::builtin {
namespace {

// The `mod_origin` of a command that no module registered.
constexpr std::string_view BUILTIN_ORIGIN = "??";

// The built-in commands that log what they do in words of their own.
constexpr std::string_view LOGGING_ITSELF[] = {
    "ban", "clearobjects", "clearpassword", "give",     "giveme",      "grant", "kick",
    "msg", "revoke",       "setpassword",   "shutdown", "spawnentity", "time",  "unban",
};

// So that the log can tell who did what.
void log_command(Core& core, std::string_view name, const ChatCommandDefinition& command,
                 std::string_view caller, std::string_view param) {
    if (command.mod_origin == BUILTIN_ORIGIN && std::ranges::count(LOGGING_ITSELF, name) > 0)
        return;
    const bool is_secret = may_hold_password(name) || may_hold_password(param);
    core.log.action(caller, " runs /", name, is_secret || param.empty() ? "" : " ",
                    is_secret ? "" : param);
}

// The parameter is never logged here: it may be a password.
CommandResult run_guarded(Core& core, std::string_view name, const ChatCommandDefinition& command,
                          std::string_view caller, std::string_view param) {
    core.modules.set_running(command.mod_origin);
    try {
        return command.func(caller, param);
    } catch (const std::exception& error) {
        core.log.error("Command /", name, " of module ", command.mod_origin, " failed for ", caller,
                       ": ", error.what());
        return failure("Command /", name, " failed: ", error.what());
    }
}

bool dispatch(Core& core, const std::shared_ptr<Profiler>& profiler, std::string_view caller,
              std::string_view message) {
    if (!message.starts_with('/')) return false;
    const Words line = split_at_spaces(message.substr(1));
    const auto found = chatcommands(core).find(line.first);
    if (line.first.empty() || found == chatcommands(core).end()) return false;
    // A copy, since a command may register another in its own place.
    const ChatCommandDefinition command = found->second;

    CommandResult result;
    const auto run = [&] { result = run_guarded(core, line.first, command, caller, line.rest); };
    if (const Texts missing = core.auth.missing_privileges(caller, command.privs);
        !missing.empty()) {
        result = failure("You don't have permission to run this command (missing privileges: ",
                         join(missing, ", "), ")");
    } else {
        log_command(core, line.first, command, caller, line.rest);
        if (profiler) {
            profiler->time_chatcommand(line.first, run);
        } else {
            run();
        }
    }
    if (result.reply) core.players.chat_send_player(caller, *result.reply);
    return true;
}

}  // namespace

void register_chatcommand(Core& core, std::string_view name, ChatCommandDefinition definition) {
    definition.mod_origin = core.modules.origin();
    core.modules.get<ChatCommands>().insert_or_assign(std::string(name), std::move(definition));
}

const ChatCommands& chatcommands(const Core& core) {
    return core.modules.get<ChatCommands>();
}

void load_chatcommands(Core& core) {
    core.modules.emplace<ChatCommands>();
    core.hooks.on_chat_message.add(std::bind_front(dispatch, std::ref(core), core.profiler));
    if (core.profiler) core.profiler->init_chatcommand();

    load_help_command(core);
    load_account_commands(core);
    load_teleport_command(core);
    load_server_commands(core);
    load_map_commands(core);
    load_item_commands(core);
    load_rollback_commands(core);
    load_time_commands(core);
    load_moderation_commands(core);
    load_player_commands(core);
}

}  // namespace tesselund::builtin
