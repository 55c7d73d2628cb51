/*
 * Feeds chat lines to the command dispatcher as a player would and checks the replies, the log and
 * what reached the command's function. A line passes through the lookup of its command, the
 * privilege check and the log entry before the function runs, and an error thrown there comes back
 * as a fixed reply. Cases register commands of their own, some over a built-in name, to watch one
 * of these steps alone. CommandGame supplies ann, who may run everything as administrator, and
 * bob, who has only the default privileges.
 */
#include "tesselund/builtin/game/chatcommands.h"

#include <filesystem>

#include "tesselund/builtin/game/auth.h"
#include "tests/builtin/game/command_game.h"
#include "tests/support/file_size_limit.h"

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
    // The blanks before the parameter are dropped, while those inside and after it are kept.
    EXPECT_THAT(bob.say("/echo   a  b "), IsEmpty());
    // Only the first of these runs, with an empty parameter. The others have no name after the
    // slash, do not begin with it, differ in case or merely begin with a known name.
    for (const char* line : {"/echo", "/", "/ echo", "say /echo", "/ECHO", "/echoes"})
        bob.say(line);
    EXPECT_THAT(params, ElementsAre("a  b ", ""));
}

TEST_F(Dispatcher, GuardsEachCommandWithItsPrivileges) {
    // Takes the defaults away too. Otherwise /me would run, and the refusal of /spawnentity would
    // name give alone.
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
    // Changes when a command is added, which is the moment to give it a place in the table above
    // if it needs a privilege.
    EXPECT_THAT(chatcommands(core()), SizeIs(32));
}

// A command says itself whether it logs in its own words and what of its parameter is secret.
TEST_F(Dispatcher, LogsWhoRanWhatOnceAndNoSecret) {
    const Player ann(*this, "ann");
    const auto nothing = [](auto...) { return CommandResult{}; };
    // Returns the part of the parameter that may be logged. The note about a secret follows only
    // if something was left out, so "/login ann" is logged without it.
    register_chatcommand(core(), "login",
                         {.func = nothing, .without_secret = [](auto) { return "ann"; }});
    // Replaces the built-in command, so that bob is not really kicked.
    register_chatcommand(core(), "kick", {.func = nothing});
    // Some commands, such as /grant and /setpassword, log their own sentence instead of the
    // general "runs" line, never both. For /set the name of the setting decides: the value of
    // default_password is hidden, that of password_hint is not.
    const std::pair<std::string_view, std::string_view> logged[] = {
        {"/me waves", "ann runs /me waves"},
        {"/me forgot my pwd", "ann runs /me forgot my pwd"},
        {"/grant bob fly", "ann granted (fly) privileges to bob"},
        {"/mods", "ann runs /mods"},
        {"/setpassword bob hunter2", "ann sets password of bob."},
        {"/set -n default_password hunter2",
         "ann runs /set -n default_password (a secret is not shown)"},
        {"/set -n password_hint hunter2", "ann runs /set -n password_hint hunter2"},
        // Mistyped, or a setting named "-n": what follows a secret setting's name is its value.
        {"/set -n  default_password hunter2",
         "ann runs /set -n  default_password (a secret is not shown)"},
        {"/set -n -n default_password hunter2",
         "ann runs /set -n -n default_password (a secret is not shown)"},
        {"/set default_password", "ann runs /set default_password"},
        {"/login ann hunter2", "ann runs /login ann (a secret is not shown)"},
        {"/login ann", "ann runs /login ann"},
        {"/kick bob now", "ann runs /kick bob now"},
    };
    for (const auto& [line, expected] : logged) {
        // Leaves just the events of the next line, so a second entry for the same command would
        // fail the match.
        forget_events();
        ann.say(line);
        EXPECT_THAT(log(LogLevel::action), ElementsAre(expected)) << line;
    }
    forget_events();
    // He lacks the server privilege, and a refused command is not logged as an action.
    bob.say("/deleteblocks here");
    EXPECT_THAT(log(LogLevel::action), IsEmpty());
}

TEST_F(Dispatcher, LogsAnErrorOfACommandAndTellsTheCallerOnlyThatItFailed) {
    register_chatcommand(core(), "login",
                         {.func = [](auto...) -> CommandResult { throw Error("no luck"); }});
    expect_replies(bob, {{"/login secret", "Command /login failed; the server's log says why."}});
    // The log has the reason that the reply withholds. The parameter is in neither, since it may
    // be a secret.
    EXPECT_THAT(take_errors(), ElementsAre("Command /login of module ?? failed for bob: no luck"));

    {
        // Makes the write of auth.txt fail inside /grant. The error carries the path of the world,
        // which belongs in the log and not in the chat.
        const FileSizeLimit full_disk(4);
        expect_replies(Player(*this, "ann"),
                       {{"/grant bob fly", "Command /grant failed; the server's log says why."}});
    }
    EXPECT_THAT(take_errors(), ElementsAre(AllOf(StartsWith("Command /grant of module ?? failed "
                                                            "for ann: "),
                                                 HasSubstr(world_path() + "/auth.txt"))));
}

TEST_F(Dispatcher, HelpListsWhatTheCallerMayRunAndExplainsAnyCommand) {
    // Kick is not in bob's list, yet its help is shown to him. The blank after "all" is not
    // trimmed, so that line asks for a command of this name.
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
