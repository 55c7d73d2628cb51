// The commands on privileges and passwords.

#include <algorithm>
#include <chrono>

#include "tesselund/builtin/game/auth.h"
#include "tesselund/builtin/game/commands/commands.h"
#include "tesselund/builtin/game/commands/parameters.h"
#include "tesselund/builtin/game/privileges.h"

namespace tesselund::builtin {
namespace {

constexpr std::string_view INSUFFICIENT = "Your privileges are insufficient.";
constexpr std::string_view FAILED = "Failed.";

CommandResult privs(Core& core, std::string_view caller, std::string_view param) {
    const std::string_view name = param.empty() ? caller : param;
    return success("Privileges of ", name, ": ",
                   privs_to_string(core.auth.get_player_privs(name), " "));
}

// What stands against granting or revoking, whatever the privileges are.
std::optional<CommandResult> refuse_change(Core& core, std::string_view command,
                                           std::string_view caller, Words request) {
    const Auth& auth = core.auth;
    if (!auth.has_privilege(caller, "privs") && !auth.has_privilege(caller, "basic_privs")) {
        return failure(INSUFFICIENT);
    }
    if (!request.has_both()) return failure("Invalid parameters (see /help ", command, ")");
    if (!auth.get_auth_handler().get_auth(request.first)) {
        return failure("Player ", request.first, " does not exist.");
    }
    return std::nullopt;
}

bool may_change(Core& core, std::string_view caller, const PrivilegeSet& requested) {
    const PrivilegeSet basic =
        string_to_privs(core.settings.get("basic_privs").value_or("interact,shout"));
    return core.auth.has_privilege(caller, "privs") || std::ranges::includes(basic, requested);
}

PrivilegeSet all_privileges(const Core& core) {
    PrivilegeSet all;
    for (const auto& [name, definition] : registered_privileges(core)) all.insert(name);
    return all;
}

void tell_unless_caller(Core& core, std::string_view caller, std::string_view name,
                        std::string_view text) {
    if (name != caller) core.players.chat_send_player(name, text);
}

CommandResult grant(Core& core, std::string_view caller, std::string_view param) {
    const auto [target, list] = split_at_space(param);
    if (auto refusal = refuse_change(core, "grant", caller, {target, list})) return *refusal;
    const PrivilegeSet requested = list == "all" ? all_privileges(core) : string_to_privs(list);
    if (!may_change(core, caller, requested)) return failure(INSUFFICIENT);

    PrivilegeSet privileges = core.auth.get_player_privs(target);
    std::string unknown;
    for (const std::string& name : requested) {
        if (!registered_privileges(core).contains(name))
            unknown += "Unknown privilege: " + name + "\n";
        privileges.insert(name);
    }
    if (!unknown.empty()) return failure(unknown);
    if (!set_player_privs(core, target, privileges)) return failure(FAILED);

    core.log.action(caller, " granted (", join(requested, ", "), ") privileges to ", target);
    tell_unless_caller(core, caller, target,
                       concat(caller, " granted you privileges: ", join(requested, " ")));
    return privs(core, caller, target);
}

CommandResult revoke(Core& core, std::string_view caller, std::string_view param) {
    const auto [target, list] = split_at_space(param);
    if (auto refusal = refuse_change(core, "revoke", caller, {target, list})) return *refusal;
    const PrivilegeSet requested = string_to_privs(list);
    if (!may_change(core, caller, requested)) return failure(INSUFFICIENT);

    PrivilegeSet privileges = list == "all" ? PrivilegeSet{} : core.auth.get_player_privs(target);
    for (const std::string& name : requested) privileges.erase(name);
    if (!set_player_privs(core, target, privileges)) return failure(FAILED);

    core.log.action(caller, " revoked (", join(requested, ", "), ") privileges from ", target);
    tell_unless_caller(core, caller, target,
                       concat(caller, " revoked privileges from you: ", join(requested, " ")));
    return privs(core, caller, target);
}

// The player is told only by /setpassword.
CommandResult change_password(Core& core, std::string_view caller, std::string_view name,
                              std::string_view password, bool tells_player) {
    if (name.empty()) return failure("Name field required");
    // Or the command would make an account, and a file, that nobody can ever use.
    if (!is_valid_player_name(name)) {
        return failure(in_quotes(name), " could never join. ", PLAYER_NAME_RULE, ".");
    }
    const bool clears = password.empty();
    const std::string hash = clears ? "" : core.server.get_password_hash(name, password);
    if (!set_player_password(core, name, hash)) return failure(FAILED);

    const std::string_view changed = clears ? "cleared" : "set";
    if (tells_player) {
        tell_unless_caller(core, caller, name,
                           concat("Your password was ", changed, " by ", caller));
    }
    core.log.action(caller, clears ? " clears" : " sets", " password of ", name, ".");
    return success("Password of player ", in_quotes(name), " ", changed);
}

// The name alone.
std::string password_left_out(std::string_view param) {
    return std::string(split_at_spaces(param).first);
}

CommandResult setpassword(Core& core, std::string_view caller, std::string_view param) {
    const auto [name, password] = split_at_spaces(param);
    return change_password(core, caller, name, password, true);
}

CommandResult clearpassword(Core& core, std::string_view caller, std::string_view param) {
    return change_password(core, caller, param, "", false);
}

CommandResult reload(Core& core, std::string_view, std::string_view) {
    return auth_reload(core) ? success("Done.") : failure(FAILED);
}

// "1970-01-02T00:00:00Z"
std::string utc_text(std::int64_t seconds_since_epoch) {
    namespace chrono = std::chrono;
    const chrono::sys_seconds moment{chrono::seconds(seconds_since_epoch)};
    const chrono::sys_days day = chrono::floor<chrono::days>(moment);
    const chrono::year_month_day date(day);
    const chrono::hh_mm_ss time(moment - day);
    return concat(int(date.year()), "-", zero_padded(int(unsigned(date.month()))), "-",
                  zero_padded(int(unsigned(date.day()))), "T",
                  zero_padded(int(time.hours().count())), ":",
                  zero_padded(int(time.minutes().count())), ":",
                  zero_padded(int(time.seconds().count())), "Z");
}

CommandResult last_login(Core& core, std::string_view caller, std::string_view param) {
    const std::optional<AuthRecord> account =
        core.auth.get_auth_handler().get_auth(param.empty() ? caller : param);
    if (!account || !account->last_login) return failure("Last login time is unknown");
    return success("Last login time was ", utc_text(*account->last_login));
}

constexpr BuiltinCommand COMMANDS[] = {
    {"privs", "<name>", "print out privileges of player", "", privs},
    {"grant", "<name> <privilege>|all", "Give privilege to player", "", grant, Logging::itself},
    {"revoke", "<name> <privilege>|all", "Remove privilege from player", "", revoke,
     Logging::itself},
    {"setpassword", "<name> <password>", "set given password", "password", setpassword,
     Logging::itself, password_left_out},
    {"clearpassword", "<name>", "set empty password", "password", clearpassword, Logging::itself},
    {"auth_reload", "", "reload authentication data", "server", reload},
    {"last-login", "[name]", "Get the last login time of a player", "", last_login},
};

}  // namespace

void load_account_commands(Core& core) {
    register_commands(core, COMMANDS);
}

}  // namespace tesselund::builtin
