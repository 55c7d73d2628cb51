// The built-in chat commands, a file for each subject.
#pragma once

#include <span>
#include <string_view>

#include "tesselund/builtin/game/chatcommands.h"

namespace tesselund::builtin {

// Who writes the log line of a command that runs.
enum class Logging { dispatcher, itself };

struct BuiltinCommand {
    std::string_view name, params, description;
    // Comma-separated.
    std::string_view privs;
    CommandResult (*run)(Core&, std::string_view caller, std::string_view param);
    Logging logging = Logging::dispatcher;
    // See `ChatCommandDefinition::without_secret`.
    std::string (*without_secret)(std::string_view param) = nullptr;
};

void register_commands(Core& core, std::span<const BuiltinCommand> commands);

void load_help_command(Core& core);
void load_account_commands(Core& core);
void load_teleport_command(Core& core);
void load_server_commands(Core& core);
void load_map_commands(Core& core);
void load_item_commands(Core& core);
void load_rollback_commands(Core& core);
void load_time_commands(Core& core);
void load_moderation_commands(Core& core);
void load_player_commands(Core& core);

}  // namespace tesselund::builtin
