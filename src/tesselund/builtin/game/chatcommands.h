// Chat lines that begin with a slash: the registry of commands, and the hook that runs them.
#pragma once

#include <functional>
#include <map>
#include <optional>
#include <string>
#include <string_view>

#include "tesselund/platform/core.h"

namespace tesselund::builtin {

struct CommandResult {
    bool success = true;
    // Sent to the caller.
    std::optional<std::string> reply;
};

// return failure("The player ", name, " is not online.");
CommandResult success(const auto&... reply) {
    return {true, concat(reply...)};
}
CommandResult failure(const auto&... reply) {
    return {false, concat(reply...)};
}

struct ChatCommandDefinition {
    std::string params, description;
    // The caller must hold them all.
    PrivilegeSet privs;
    std::function<CommandResult(std::string_view caller, std::string_view param)> func;
    // The parameter with its secret words left out, which the log and a console's history then
    // never hold. Unset: nothing in it is secret.
    std::function<std::string(std::string_view param)> without_secret;
    // It logs what it does in words of its own, so the dispatcher leaves that to it.
    bool logs_itself = false;

    // Set by the registration.
    std::string mod_origin;
};

using ChatCommands = std::map<std::string, ChatCommandDefinition, std::less<>>;

// A second registration replaces the first.
void register_chatcommand(Core& core, std::string_view name, ChatCommandDefinition definition);
const ChatCommands& chatcommands(const Core& core);

// A chat line that calls a registered command.
struct CommandCall {
    std::string_view name, param;
    const ChatCommandDefinition* command;

    bool holds_secret() const;
    // The parameter as the log may show it.
    std::string shown_param() const;
};
// Nothing when the line calls no registered command.
std::optional<CommandCall> find_command_call(const Core& core, std::string_view message);

// The dispatcher and the built-in commands.
void load_chatcommands(Core& core);

}  // namespace tesselund::builtin
