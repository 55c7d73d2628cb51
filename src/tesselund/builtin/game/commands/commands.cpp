#include "tesselund/builtin/game/commands/commands.h"

#include "tesselund/builtin/game/privileges.h"

namespace tesselund::builtin {

void register_commands(Core& core, std::span<const BuiltinCommand> commands) {
    for (const BuiltinCommand& command : commands) {
        ChatCommandDefinition definition = {
            .params = std::string(command.params),
            .description = std::string(command.description),
            .privs = string_to_privs(command.privs),
            .func = std::bind_front(command.run, std::ref(core)),
            .logs_itself = command.logging == Logging::itself,
        };
        if (command.without_secret) definition.without_secret = command.without_secret;
        register_chatcommand(core, command.name, std::move(definition));
    }
}

}  // namespace tesselund::builtin
