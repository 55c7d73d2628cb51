// The commands on the server itself: its settings, its state and its end.

#include "tesselund/builtin/game/commands/commands.h"
#include "tesselund/builtin/game/commands/parameters.h"
#include "tesselund/builtin/mainmenu/setting_types.h"

namespace tesselund::builtin {
namespace {

CommandResult admin(Core& core, std::string_view, std::string_view) {
    const std::optional<std::string> name = core.settings.get("name");
    if (!name) return failure("There's no administrator named in the config file.");
    return success("The administrator of this server is ", *name, ".");
}

// The name and value after the first "-n" that has both.
std::optional<Words> find_new_setting(std::string_view param) {
    constexpr std::string_view FLAG = "-n ";
    for (auto at = param.find(FLAG); at != param.npos; at = param.find(FLAG, at + 1)) {
        const Words setting = split_at_space(param.substr(at + FLAG.size()));
        if (setting.has_both()) return setting;
    }
    return std::nullopt;
}

// "-n default_password" of "-n default_password sesame". All that follows the name of a secret
// setting is its value, also in a parameter that is mistyped or names some other setting.
std::string secret_value_left_out(std::string_view param) {
    for (Words words = split_at_spaces(param); !words.first.empty();
         words = split_at_spaces(words.rest)) {
        if (words.rest.empty() || !mainmenu::is_secret_setting(words.first)) continue;
        return std::string(param.substr(0, words.first.data() + words.first.size() - param.data()));
    }
    return std::string(param);
}

// A reply goes to a chat that others may read over the operator's shoulder, and to its record, so
// it shows no more than the log.
CommandResult tell_setting(std::string_view name, std::optional<std::string_view> value,
                           bool is_secret) {
    if (!value) return success(name, " = <not set>");
    if (is_secret) return success(name, " is set (a secret is not shown)");
    return success(name, " = ", *value);
}

CommandResult set(Core& core, std::string_view, std::string_view param) {
    const std::optional<Words> created = find_new_setting(param);
    const auto [name, value] = created.value_or(split_at_space(param));
    if (name.empty()) return failure("Invalid parameters (see /help set).");
    const bool is_secret =
        mainmenu::is_secret_setting(name) || secret_value_left_out(param) != param;

    const std::optional<std::string> current = core.settings.get(name);
    if (value.empty()) return tell_setting(name, current, is_secret);
    if (!current && !created) {
        return failure("Failed. Use '/set -n <name> <value>' to create a new setting.");
    }
    core.settings.set(name, value);
    return tell_setting(name, value, is_secret);
}

CommandResult mods(Core& core, std::string_view, std::string_view) {
    Texts names;
    for (const Module& module : core.modules.installed()) names.push_back(module.name);
    return success(join(names, ", "));
}

CommandResult status(Core& core, std::string_view, std::string_view) {
    return success(core.server.get_server_status());
}

CommandResult shutdown(Core& core, std::string_view caller, std::string_view) {
    core.log.action(caller, " shuts down server");
    core.server.request_shutdown();
    core.players.chat_send_all("*** Server shutting down (operator request).");
    return {};
}

constexpr BuiltinCommand COMMANDS[] = {
    {"admin", "", "Show the name of the server owner", "", admin},
    {"set", "[-n] <name> <value> | <name>", "set or read server configuration setting", "server",
     set, Logging::dispatcher, secret_value_left_out},
    {"mods", "", "List mods installed on the server", "", mods},
    {"status", "", "Print server status", "", status},
    {"shutdown", "", "shutdown server", "server", shutdown, Logging::itself},
};

}  // namespace

void load_server_commands(Core& core) {
    register_commands(core, COMMANDS);
}

}  // namespace tesselund::builtin
