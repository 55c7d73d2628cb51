#include "tesselund/builtin/game/chatcommands.h"

#include "tesselund/builtin/game/auth.h"
#include "tests/builtin/game/command_game.h"

namespace tesselund::testing {
namespace {

using namespace builtin;

using Dispatcher = CommandGame;

TEST_F(Dispatcher, RunsOnlyLinesThatBeginWithAKnownCommand) {
    Texts params;
    register_chatcommand(core(), "echo", {.func = [&](std::string_view, std::string_view param) {
                             params.emplace_back(param);
                             return CommandResult{};
                         }});
    EXPECT_THAT(bob.say("/echo   a  b "), IsEmpty());
    for (const char* line : {"/echo", "/", "/ echo", "say /echo", "/ECHO", "/echoes"})
        bob.say(line);
    EXPECT_THAT(params, ElementsAre("a  b ", ""));
}

TEST_F(Dispatcher, GuardsEachCommandWithItsPrivileges) {
    set_player_privs(core(), "bob", {});
    const std::map<std::string, Texts> guarded = {
        {"ban", {"ban", "unban"}},
        {"give", {"give", "giveme"}},
        {"give, interact", {"spawnentity"}},
        {"kick", {"kick"}},
        {"password", {"setpassword", "clearpassword"}},
        {"rollback", {"rollback", "rollback_check"}},
        {"server",
         {"auth_reload", "set", "emergeblocks", "deleteblocks", "shutdown", "clearobjects"}},
        {"shout", {"me", "msg"}},
        {"teleport", {"teleport"}},
    };
    for (const auto& [missing, commands] : guarded) {
        const std::string refusal =
            "You don't have permission to run this command (missing privileges: " + missing + ")";
        for (const std::string& command : commands) expect_replies(bob, {{"/" + command, refusal}});
    }
    EXPECT_THAT(chatcommands(core()), SizeIs(32));
}

TEST_F(Dispatcher, LogsWhoRanWhatOnceAndNoPassword) {
    const Player ann(*this, "ann");
    register_chatcommand(core(), "wipe_pwd", {.func = [](auto...) { return CommandResult{}; }});
    for (const char* line :
         {"/me waves", "/teleport 1,2,3", "/grant bob fly", "/mods", "/setpassword bob hunter2",
          "/set -n default_password hunter2", "/wipe_pwd hunter2", "/deleteblocks here"}) {
        ann.say(line);
    }
    bob.say("/deleteblocks here");
    EXPECT_THAT(log(LogLevel::action),
                ElementsAre("ann runs /me waves", "ann runs /teleport 1,2,3",
                            "ann granted (fly) privileges to bob", "ann runs /mods",
                            "ann sets password of bob.", "ann runs /set", "ann runs /wipe_pwd",
                            "ann runs /deleteblocks here"));
}

TEST_F(Dispatcher, ReportsAnErrorInACommandWithoutItsParameter) {
    register_chatcommand(core(), "login",
                         {.func = [](auto...) -> CommandResult { throw Error("no luck"); }});
    expect_replies(bob, {{"/login secret", "Command /login failed: no luck"}});
    EXPECT_THAT(take_errors(), ElementsAre("Command /login of module ?? failed for bob: no luck"));
}

TEST_F(Dispatcher, HelpListsWhatTheCallerMayRunAndExplainsAnyCommand) {
    expect_replies(
        bob, {
                 {"/help",
                  "Available commands: admin days die grant help last-login me mods msg privs "
                  "pulverize revoke stat status time\n"
                  "Use '/help <cmd>' to get more information, or '/help all' to list everything."},
                 {"/help kick", colorize("#00ffff", "/kick") + " " +
                                    colorize("#eeeeee", "<name> [reason]") + ": kick a player"},
                 {"/help all ", "Command not available: all "},
             });
    EXPECT_THAT(
        strip_colors(bob.say("/help all").at(0)),
        StartsWith("Available commands:\n/admin: Show the name of the server owner\n/days: "));
    EXPECT_THAT(bob.say("/help privs").at(0),
                StartsWith("Available privileges:\nban: Can ban and unban players\nbasic_privs: "));
}

}  // namespace
}  // namespace tesselund::testing
