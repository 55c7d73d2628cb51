/*
 * Runs the chat commands for privileges, passwords and logins as the players ann and bob, and
 * compares the replies, what the other player is told and what is logged. Ann acts as the
 * administrator, while bob starts with only interact and shout. Within a test the commands build
 * on each other, so their order matters.
 */
#include "tesselund/builtin/game/auth.h"
#include "tests/builtin/game/command_game.h"

namespace tesselund::testing {
namespace {

using namespace builtin;

class AccountCommands : public CommandGame {
protected:
    // Who was told what, and what was logged at "action", in the order it happened.
    Texts told_and_logged() const {
        // One list for both kinds of event lets a test check the order between chat and log, which
        // separate lists would lose.
        Texts lines;
        for (const host::Event& event : events()) {
            if (const auto* chat = std::get_if<host::ChatEvent>(&event)) {
                lines.push_back(concat(chat->to, ": ", chat->text));
            } else if (const auto* line = std::get_if<host::LogEvent>(&event);
                       line && line->level == LogLevel::action) {
                lines.push_back(concat("log: ", line->text));
            }
        }
        return lines;
    }
};

const std::string INSUFFICIENT = "Your privileges are insufficient.";

// Grant refuses the whole command over one unknown name, and a blank between commas counts as one.
// Revoke accepts "swim" although no such privilege exists. Cat has no account, which revoke
// reports, while privs just lists nothing.
TEST_F(AccountCommands, GrantAndRevokeChangePrivilegesAndTellTheTarget) {
    expect_replies(ann, {
                            {"/grant bob", "Invalid parameters (see /help grant)"},
                            {"/revoke cat fly", "Player cat does not exist."},
                            {"/grant bob zoom,swim", "Unknown privilege: swim\n"},
                            {"/grant bob interact, ,fly", "Unknown privilege: \n"},
                            {"/grant bob fly,  ", "Unknown privilege: \n"},
                            {"/grant bob fly, fast", "Privileges of bob: fast fly interact shout"},
                            {"/revoke bob shout,swim", "Privileges of bob: fast fly interact"},
                            {"/privs cat", "Privileges of cat: "},
                        });
    // The matcher demands the complete list, so this also proves that the refused grants told bob
    // nothing. The names come sorted, not as typed: "fly, fast" is told as "fast fly".
    EXPECT_THAT(bob.chat(), ElementsAre("ann granted you privileges: fast fly",
                                        "ann revoked privileges from you: shout swim"));
    EXPECT_THAT(log(LogLevel::action), ElementsAre("ann granted (fast, fly) privileges to bob",
                                                   "ann revoked (shout, swim) privileges from bob",
                                                   "ann runs /privs cat"));

    ann.say("/grant bob all");
    EXPECT_THAT(core().auth.get_player_privs("bob"), SizeIs(18));
    // Bob may do this only because the grant of everything also gave him "privs".
    expect_replies(bob, {{"/revoke bob all", "Privileges of bob: "}});
}

// One privilege outside the basic ones refuses the whole command, so "shout,fly" does not grant
// shout either.
TEST_F(AccountCommands, BasicPrivsReachOnlyTheBasicPrivileges) {
    expect_replies(bob, {{"/grant bob shout", INSUFFICIENT}, {"/revoke ann shout", INSUFFICIENT}});
    bob.grant({"basic_privs"});
    expect_replies(bob, {
                            {"/grant bob shout,fly", INSUFFICIENT},
                            {"/grant bob all", INSUFFICIENT},
                            {"/revoke bob all", INSUFFICIENT},
                            {"/revoke bob shout", "Privileges of bob: basic_privs interact"},
                        });
    // The setting is read anew by the commands: fly, refused above, can be granted now.
    core().settings.set("basic_privs", "fly");
    expect_replies(bob, {{"/grant bob fly", "Privileges of bob: basic_privs fly interact"}});
}

// What the administrator holds by the setting alone is stored by the first change.
TEST_F(AccountCommands, AChangeToTheAdministratorStoresWhatTheSettingAdds) {
    const std::string everything =
        "Privileges of ann: ban basic_privs bring fast fly give interact kick noclip password "
        "privs protection_bypass rollback server settime shout teleport zoom";
    // The reply to the revoke still lists zoom, because the setting adds it back for as long as it
    // names ann.
    expect_replies(ann, {{"/grant ann fly", everything}, {"/revoke ann zoom", everything}});
    // With another administrator named, ann keeps only what was stored: the 18 privileges above
    // less zoom, which makes 17.
    core().settings.set("name", "zed");
    EXPECT_THAT(core().auth.get_player_privs("ann"), SizeIs(17));
    EXPECT_FALSE(core().auth.has_privilege("ann", "zoom"));
}

TEST_F(AccountCommands, PasswordsAreSetAndClearedButNeverShown) {
    expect_replies(ann, {
                            {"/setpassword", "Name field required"},
                            {"/clearpassword", "Name field required"},
                        });
    // The spaces before the password are dropped and the one after it is kept, as the join with
    // "open sesame " below confirms.
    ann.say("/setpassword bob  open sesame ");
    EXPECT_THAT(told_and_logged(),
                ElementsAre("ann: Name field required", "ann: Name field required",
                            "bob: Your password was set by ann", "log: ann sets password of bob.",
                            "ann: Password of player \"bob\" set"));
    EXPECT_THAT(log(LogLevel::info), Not(Contains(HasSubstr("sesame"))));
    bob.leave();
    // Joining without a password must fail now, or the new one would not have taken effect.
    EXPECT_THROW(join("bob"), Error);
    join("bob", "open sesame ");

    // A password of nothing but spaces clears it, just as the second command does.
    for (const char* line : {"/setpassword bob  ", "/clearpassword bob"}) {
        // Each round stores a password first, so that there is something to clear.
        set_player_password(core(), "bob", "hash");
        expect_replies(ann, {{line, "Password of player \"bob\" cleared"}});
        EXPECT_EQ(core().auth.get_auth_handler().get_auth("bob")->password, "");
    }
}

TEST_F(AccountCommands, NoPasswordIsSetForANameThatCouldNeverJoin) {
    // A path, a colon and a name of 21 characters, one more than allowed.
    for (const std::string name : {"../../etc", "bad:name", "twenty_one_characters"}) {
        const std::string refusal = concat('"', name, "\" could never join. A name is 1 to 20 of ",
                                           "the characters A-Z a-z 0-9 _ -.");
        expect_replies(
            ann, {{"/setpassword " + name + " pw", refusal}, {"/clearpassword " + name, refusal}});
        // The refusal must come before anything is stored, so no account may exist under the name.
        EXPECT_FALSE(core().auth.get_auth_handler().get_auth(name)) << name;
    }
    // Exactly 20 characters, the longest name that passes. The log below holds this command alone,
    // so the refused ones left no entry there.
    expect_replies(ann, {{"/setpassword twenty_characters_ok pw",
                          "Password of player \"twenty_characters_ok\" set"}});
    EXPECT_THAT(log(LogLevel::action), ElementsAre("ann sets password of twenty_characters_ok."));
}

TEST_F(AccountCommands, FailWhenTheHandlerDoesNotDoIt) {
    expect_replies(ann, {{"/auth_reload", "Done."}});
    // Only reading is provided, through the built-in function. Bob is therefore still found, and
    // the commands get as far as the change that this handler cannot make.
    register_authentication_handler(core(),
                                    {.get_auth = core().auth.builtin_auth_handler.get_auth});
    for (const char* line : {"/grant bob fly", "/revoke bob shout", "/setpassword bob x",
                             "/clearpassword bob", "/auth_reload"}) {
        expect_replies(ann, {{line, "Failed."}});
    }
    EXPECT_THAT(bob.chat(), IsEmpty());
    // The two entries are the reload that worked and the one that failed: this command is logged
    // whatever comes of it. The failed grant, revoke and password changes leave no entry.
    EXPECT_THAT(log(LogLevel::action),
                ElementsAre("ann runs /auth_reload", "ann runs /auth_reload"));
}

TEST_F(AccountCommands, LastLoginIsToldInUtc) {
    const auto get_auth = [](std::string_view name) {
        // 951,793,509 seconds are 11,109 past the midnight that began 29 February 2000, which is
        // 03:05:09. The date covers a leap day, and each part after the year but the day needs a
        // leading zero.
        return AuthRecord{.last_login = name == "ann" ? std::optional(951'793'509) : std::nullopt};
    };
    register_authentication_handler(core(), {.get_auth = get_auth});
    // Without a name the command tells of the caller, here ann. A record without a login time is
    // answered as unknown.
    expect_replies(ann, {
                            {"/last-login", "Last login time was 2000-02-29T03:05:09Z"},
                            {"/last-login bob", "Last login time is unknown"},
                        });
}

}  // namespace
}  // namespace tesselund::testing
