#include "tesselund/builtin/game/chatcommands.h"

#include "tesselund/builtin/game/commands/commands.h"
#include "tesselund/builtin/game/commands/parameters.h"
#include "tesselund/platform/profiler.h"

namespace tesselund::builtin {
namespace {

// So that the log can tell who did what.
void log_command(Core& core, std::string_view caller, const CommandCall& call) {
    if (call.command->logs_itself) return;
    const std::string param = call.shown_param();
    core.log.action(caller, " runs /", call.name, param.empty() ? "" : " ", param,
                    param != call.param ? " (a secret is not shown)" : "");
}

// The parameter is never logged here: it may be a password. The caller is not told the error,
// which may name the server's files.
CommandResult run_guarded(Core& core, std::string_view name, const ChatCommandDefinition& command,
                          std::string_view caller, std::string_view param) {
    core.modules.set_running(command.mod_origin);
    try {
        return command.func(caller, param);
    } catch (const std::exception& error) {
        core.log.error("Command /", name, " of module ", command.mod_origin, " failed for ", caller,
                       ": ", error.what());
        return failure("Command /", name, " failed; the server's log says why.");
    }
}

bool dispatch(Core& core, const std::shared_ptr<Profiler>& profiler, std::string_view caller,
              std::string_view message) {
    const std::optional<CommandCall> call = find_command_call(core, message);
    if (!call) return false;
    // A copy, since a command may register another in its own place.
    const ChatCommandDefinition command = *call->command;

    CommandResult result;
    const auto run = [&] { result = run_guarded(core, call->name, command, caller, call->param); };
    if (const Texts missing = core.auth.missing_privileges(caller, command.privs);
        !missing.empty()) {
        result = failure("You don't have permission to run this command (missing privileges: ",
                         join(missing, ", "), ")");
    } else {
        log_command(core, caller, *call);
        if (profiler) {
            profiler->time_chatcommand(call->name, run);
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

bool CommandCall::holds_secret() const {
    return shown_param() != param;
}

std::string CommandCall::shown_param() const {
    return command->without_secret ? command->without_secret(param) : std::string(param);
}

std::optional<CommandCall> find_command_call(const Core& core, std::string_view message) {
    if (!message.starts_with('/')) return std::nullopt;
    const Words line = split_at_spaces(message.substr(1));
    const auto found = chatcommands(core).find(line.first);
    if (line.first.empty() || found == chatcommands(core).end()) return std::nullopt;
    return CommandCall{line.first, line.rest, &found->second};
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
