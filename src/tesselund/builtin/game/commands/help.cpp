// /help

#include <algorithm>

#include "tesselund/builtin/game/commands/commands.h"
#include "tesselund/builtin/game/privileges.h"

namespace tesselund::builtin {
namespace {

std::string help_line(const Core& core, const std::string& name) {
    const ChatCommandDefinition& command = chatcommands(core).at(name);
    std::string line = colorize("#00ffff", "/" + name);
    if (!command.params.empty()) line += " " + colorize("#eeeeee", command.params);
    if (!command.description.empty()) line += ": " + command.description;
    return line;
}

Texts commands_open_to(const Core& core, std::string_view caller) {
    const PrivilegeSet held = core.auth.get_player_privs(caller);
    Texts names;
    for (const auto& [name, command] : chatcommands(core)) {
        if (std::ranges::includes(held, command.privs)) names.push_back(name);
    }
    return names;
}

Texts privilege_lines(const Core& core) {
    Texts lines;
    for (const auto& [name, privilege] : registered_privileges(core)) {
        lines.push_back(name + ": " + privilege.description);
    }
    std::ranges::sort(lines);
    return lines;
}

CommandResult help(Core& core, std::string_view caller, std::string_view param) {
    if (param.empty()) {
        return success("Available commands: ", join(commands_open_to(core, caller), " "),
                       "\nUse '/help <cmd>' to get more information, or '/help all' to list "
                       "everything.");
    }
    if (param == "all") {
        Texts lines;
        for (const std::string& name : commands_open_to(core, caller)) {
            lines.push_back(help_line(core, name));
        }
        return success("Available commands:\n", join(lines, "\n"));
    }
    if (param == "privs")
        return success("Available privileges:\n", join(privilege_lines(core), "\n"));
    if (!chatcommands(core).contains(param)) return failure("Command not available: ", param);
    return success(help_line(core, std::string(param)));
}

constexpr BuiltinCommand COMMANDS[] = {
    {"help", "[all/privs/<cmd>]", "Get help for commands or list privileges", "", help},
};

}  // namespace

void load_help_command(Core& core) {
    register_commands(core, COMMANDS);
}

}  // namespace tesselund::builtin
