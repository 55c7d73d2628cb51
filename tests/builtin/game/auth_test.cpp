/*
 * Runs accounts through starts, joins, restarts and reloads of a test game and checks what is left
 * in memory and on disk. Two stores hold them: the text file auth.txt and, with auth_kv on,
 * records in the key-value store. The file is read at the start, so its cases plant one before
 * start(). The key-value store imports that file only at the first account operation, so its cases
 * can still plant records and a file in a game that is running. Both keep read accounts in memory,
 * so a case restarts or reloads to see what was stored.
 */
#include "tesselund/builtin/game/auth.h"

#include <filesystem>

#include "tesselund/builtin/game/account_file.h"
#include "tesselund/builtin/game/privileges.h"
#include "tesselund/host/engine.h"
#include "tesselund/platform/files.h"
#include "tests/support/file_size_limit.h"
#include "tests/support/game_test.h"

namespace tesselund::testing {
namespace {

using namespace builtin;

namespace fs = std::filesystem;
using ::testing::AllOf;
using ::testing::ThrowsMessage;

class Accounts : public GameTest {
protected:
    std::string file() const { return world_path() + "/auth.txt"; }
    const AuthHandler& handler() const { return core().auth.get_auth_handler(); }
    // Asks the core rather than the handler, so what the administrator or a singleplayer is given
    // on top of the stored set shows too. The text is sorted and joined by bare commas.
    std::string privs(std::string_view name) const {
        return privs_to_string(core().auth.get_player_privs(name));
    }
};

// The parameter is the text of the auth_kv setting, so each case below runs once per store.
class EitherStore : public Accounts, public ::testing::WithParamInterface<const char*> {
protected:
    void open(SettingList settings = {}) {
        // Written last, so the parameter wins over an auth_kv among the caller's settings.
        settings["auth_kv"] = GetParam();
        start({}, settings);
    }
};

INSTANTIATE_TEST_SUITE_P(AuthKv, EitherStore, ::testing::Values("false", "true"));

TEST_P(EitherStore, KeepsPasswordPrivilegesAndLoginAcrossARestart) {
    open();
    join("ann", "secret").leave();
    // Sets the two logins apart in time. Without it the check of last_login would also pass if
    // only the first one were recorded.
    step(3);
    join("ann", "secret");
    const std::int64_t login = core().clock.now();
    // No module here registers the second privilege. It must be kept all the same, so that a
    // module that comes back finds its grants in place.
    set_player_privs(core(), "ann", {"fly", "of_a_lost_module"});
    restart();

    EXPECT_EQ(privs("ann"), "fly,of_a_lost_module");
    EXPECT_EQ(handler().get_auth("ann")->last_login, login);
    EXPECT_THROW(join("ann", "guess"), Error);
    EXPECT_NO_THROW(join("ann", "secret"));
    EXPECT_EQ(fs::exists(file()), !core().settings.is_on("auth_kv"));
}

TEST_P(EitherStore, MakesAMissingAccountFromTheDefaults) {
    // Blank entries are dropped and spaces trimmed: "interact, ,shout" gives two privileges, not
    // three.
    open({{"default_privs", "interact, ,shout"},
          {"default_privs_creative", "fly, give,"},
          {"default_password", "welcome"}});
    // Setting the password of an unknown name makes the account, with the default privileges.
    set_player_password(core(), "ann", "");
    EXPECT_EQ(privs("ann"), "interact,shout");
    // In creative mode the other list takes the place of default_privs and does not add to it: bob
    // gets no interact or shout.
    core().settings.set("creative_mode", "true");
    set_player_password(core(), "bob", "");
    EXPECT_EQ(privs("bob"), "fly,give");

    // Made through its privileges, the account gets exactly those, here none, and the default
    // password. That is why an empty password is refused below.
    set_player_privs(core(), "cat", {});
    EXPECT_EQ(privs("cat"), "");
    EXPECT_THROW(join("cat"), Error);
    EXPECT_NO_THROW(join("cat", "welcome"));
    // Recording a login does not make an account, unlike the two setters above.
    EXPECT_THROW(handler().record_login("dan"), Error);
    EXPECT_THROW(handler().create_auth("", ""), Error);
}

TEST_P(EitherStore, RefusesANewNameThatDiffersOnlyInCase) {
    open();
    join("abc").leave();
    // After this the older name is known only from the store, so the search for a name in another
    // case has to look there.
    restart();
    EXPECT_THAT([&] { join("Abc"); },
                ThrowsMessage<Error>(HasSubstr(
                    "Cannot create new player called 'Abc'. Another account called 'abc' is")));
    EXPECT_NO_THROW(join("abc"));
}

TEST_P(EitherStore, PrivilegesReachAnAccountThatWasNotReadSinceTheStart) {
    open({{"name", "ann"}});
    join("bob").leave();
    // From here on bob is offline and nothing has asked for his account, so the grant must read it
    // from the store before it can add to it.
    restart();
    const Player ann = join("ann");
    EXPECT_THAT(ann.say("/grant bob fly"), ElementsAre("Privileges of bob: fly interact shout"));
    EXPECT_THAT(ann.say("/grant cat fly"), ElementsAre("Player cat does not exist."));
    // Shows that the grant was stored: the revoke again starts from what is read back.
    restart();
    join("ann");
    EXPECT_THAT(ann.say("/revoke bob all"), ElementsAre("Privileges of bob: "));
    EXPECT_EQ(privs("bob"), "");
}

TEST_F(Accounts, TheAdministratorHoldsEveryPrivilegeWithoutStoringIt) {
    start({}, {{"name", "ann"}});
    join("ann");
    // Comes after the join and is withheld from a singleplayer. The administrator's set must
    // therefore be worked out at each request, not once at the login.
    register_privilege(core(), "late", PrivilegeDefinition{.give_to_singleplayer = false});
    EXPECT_THAT(core().auth.get_player_privs("ann"), SizeIs(19));
    // With the name moved to bob, ann falls back to her stored privileges. Had the full set been
    // written to her account, she would keep it.
    core().settings.set("name", "bob");
    EXPECT_EQ(privs("ann"), "interact,shout");
}

TEST_F(Accounts, ASingleplayerLacksOnlyFourPrivileges) {
    singleplayer = true;
    // The settings name this player as administrator too, yet four privileges stay missing, so in
    // singleplayer that name does not bring the full set.
    start({}, {{"name", "singleplayer"}});
    // Empties the stored set, so that what the player holds below comes from the singleplayer rule
    // alone.
    set_player_privs(core(), "singleplayer", {});
    PrivilegeSet all;
    for (const auto& [name, definition] : registered_privileges(core())) all.insert(name);
    EXPECT_THAT(core().auth.missing_privileges("singleplayer", all),
                ElementsAre("fast", "fly", "noclip", "protection_bypass"));
}

TEST_F(Accounts, OneAddOnHandlerTakesOverAndMayLackOperations) {
    // Only get_auth is filled in, and it knows any name, with an empty password. Joining must work
    // without an operation to record the login, and a reload reports false.
    const AuthHandler add_on = {.get_auth = [](std::string_view) {
        return AuthRecord{"", {"fly"}};
    }};
    start({test_module([&](Core& core) { register_authentication_handler(core, add_on); })});
    // Even a handler without operations is refused once one is registered. The message names the
    // module that registered the first.
    EXPECT_THAT([&] { register_authentication_handler(core(), {}); },
                ThrowsMessage<Error>("Add-on authentication handler already registered by test"));
    join("ann");
    EXPECT_EQ(privs("ann"), "fly");
    EXPECT_FALSE(auth_reload(core()));
}

using AccountFile = Accounts;

TEST_F(AccountFile, EncodesNames) {
    // A colon separates the fields of a line, so it is escaped in a name, as is a plus, which
    // stands for a space.
    EXPECT_EQ(uri_encode("a b+c:d-_\xe9"), "a+b%2Bc%3Ad-_%E9");
    EXPECT_EQ(uri_decode("a+b%2Bc%3ad%E9"), "a b+c:d\xe9");
    // A percent sign without two hex digits after it stays as it is, also at the end of the text.
    // A sign is no digit, so "%+1" becomes "% 1" by the plus rule alone.
    EXPECT_EQ(uri_decode("%4g%+1%-1%4"), "%4g% 1%-1%4");
}

TEST_F(AccountFile, SkipsInvalidLinesAndIsRewrittenForItsOwnerAlone) {
    replace_file(
        file(),
        "ab+cd:h:shout, fly:86400:extra\n\nbad:\"hash\n:h:\ncat:::soon\ndan:old:\ndan:new:zoom\r\n"
        "eve:h:\r\nfay:h:interact, ,shout\n");
    start();
    EXPECT_THAT(console(), ElementsAre(R"(Invalid line in auth.txt:3 "bad:\"hash")",
                                       R"(Invalid line in auth.txt:4 ":h:")"));
    // The carriage return is cut off and does not turn into a privilege.
    EXPECT_EQ(privs("eve"), "");
    EXPECT_EQ(privs("fay"), "interact,shout");

    // One change rewrites the whole file, sorted by name. The invalid lines and the extra field
    // are gone, the later dan has won, and "soon", which is no number, has become an empty login
    // time.
    set_player_password(core(), "cat", "purr");
    EXPECT_EQ(
        read_file(file()),
        "ab+cd:h:fly,shout:86400\ncat:purr::\ndan:new:zoom:\neve:h::\nfay:h:interact,shout:\n");
    EXPECT_EQ(fs::status(file()).permissions(), fs::perms::owner_read | fs::perms::owner_write);
}

TEST_F(AccountFile, RefusesWhatWouldBreakALineBeforeAnythingChanges) {
    replace_file(file(), "ann:h:shout:\n");
    start();
    // The first name has an account and the second has none, so a refused call must neither alter
    // an account nor leave a new one behind.
    for (const char* name : {"ann", "bob"}) {
        EXPECT_THROW(set_player_password(core(), name, "h:privs"), Error);
        EXPECT_THROW(set_player_password(core(), name, "h\neve"), Error);
        EXPECT_THROW(set_player_privs(core(), name, {"a:b"}), Error);
        EXPECT_THROW(set_player_privs(core(), name, {"a\neve"}), Error);
        // Stored as it is, this would be read back as two privileges, "a" and "server".
        EXPECT_THROW(set_player_privs(core(), name, {"a,server"}), Error);
        EXPECT_THROW(set_player_privs(core(), name, {"fly", ""}), Error);
        EXPECT_THROW(set_player_privs(core(), name, {" fly"}), Error);
    }
    // Sets the value it already has, just to have the file written from memory. A change that had
    // stuck there would now show.
    handler().set_password("ann", handler().get_auth("ann")->password);
    EXPECT_EQ(read_file(file()), "ann:h:shout:\n");
}

TEST_F(AccountFile, StaysWholeWhenAWriteFailsAndMakesNoChangeThatIsNotWritten) {
    replace_file(file(), "ann:h:shout:\n");
    start();
    {
        // Four bytes are fewer than ann's line needs, so a write fails partway.
        const FileSizeLimit full_disk(4);
        EXPECT_THAT([&] { set_player_privs(core(), "ann", {"fly"}); },
                    ThrowsMessage<Error>(HasSubstr("auth.txt could not be written: ")));
        // Refused once, a new player is not let in at the next try either.
        for (int tries = 0; tries < 2; ++tries) EXPECT_THROW(join("eve", "pw"), Error);
        take_errors();
    }
    EXPECT_EQ(read_file(file()), "ann:h:shout:\n");
    // The account in memory must match the file, or the next successful write would store the
    // refused change.
    EXPECT_EQ(privs("ann"), "shout");
    EXPECT_FALSE(handler().get_auth("eve"));

    set_player_password(core(), "ann", "new");
    EXPECT_EQ(read_file(file()), "ann:new:shout:\n");
}

TEST_F(AccountFile, ReloadKeepsTheAccountsWhenTheFileIsMissingOrUnreadable) {
    start();
    join("bob");
    replace_file(file(), "ann::fly\n");
    // A reload replaces the whole set: bob is in memory but not in the new file, so he is gone.
    EXPECT_TRUE(auth_reload(core()));
    EXPECT_FALSE(handler().get_auth("bob"));

    fs::remove(file());
    // A missing file counts as success and leaves the accounts alone. A directory in its place
    // cannot be read, which is a failure.
    EXPECT_TRUE(auth_reload(core()));
    fs::create_directory(file());
    EXPECT_FALSE(auth_reload(core()));
    EXPECT_THAT(take_errors(), ElementsAre(HasSubstr("auth.txt could not be read")));
    EXPECT_EQ(privs("ann"), "fly");
}

TEST_F(AccountFile, ThatIsALinkStaysOneAndItsFileGetsTheAccounts) {
    const std::string real = world_path() + "/kept/accounts";
    fs::create_directory(world_path() + "/kept");
    replace_file(real, "bob:h:shout:\n");
    // The target is relative to the directory of the link, which is the world's.
    fs::create_symlink("kept/accounts", file());
    start();
    join("ann");
    // Renaming a new file onto this path would replace the link and leave the real file with the
    // old accounts.
    EXPECT_TRUE(fs::is_symlink(file()));
    EXPECT_THAT(*read_file(real), AllOf(HasSubstr("bob:h:shout:"), HasSubstr("ann::interact")));
}

TEST_F(AccountFile, ThatCannotBeReadStopsTheStart) {
    // A reload can fall back on the accounts in memory. A start has none, so here the same error
    // ends it.
    fs::create_directory(file());
    EXPECT_THAT([&] { start(); }, ThrowsMessage<Error>(HasSubstr("auth.txt could not be read")));
}

class KeyValueAccounts : public Accounts {
protected:
    void SetUp() override { start({}, {{"auth_kv", "true"}}); }

    // Goes past the account code, so an account that is already cached does not notice the new
    // record.
    void write_record(std::string_view name, std::string_view json) {
        core().key_value_store.put("players_auth", concat("auth_", name), json);
    }
    void refuse_writes(bool refuse) {
        // SQLite then refuses writes on this connection but still reads.
        engine().database().execute(refuse ? "PRAGMA query_only = ON" : "PRAGMA query_only = OFF");
    }
};

TEST_F(KeyValueAccounts, ImportTheFileBeforeTheFirstOperationOfAnyKind) {
    write_record("bob", R"({"password": "kept"})");
    replace_file(file(), "a+b:h:fly:5\nbob:stale:fly\ncat:h:zoom\n");
    // The import must come before this write. Otherwise cat would be made from the defaults, and
    // her line in the file, with zoom, would be skipped as already converted.
    set_player_password(core(), "cat", "new");

    EXPECT_EQ(handler().get_auth("cat"), (AuthRecord{"new", {"zoom"}}));
    // A record in the store wins over the file's line. It still counts among the 3 players in the
    // log.
    EXPECT_EQ(handler().get_auth("bob"), (AuthRecord{"kept"}));
    EXPECT_EQ(core().key_value_store.get("players_auth", "auth_a b"),
              R"({"last_login":5,"name":"a b","password":"h","privileges":{"fly":true}})");
    EXPECT_THAT(console(), ElementsAre("Player [bob] already converted, skipping"));
    EXPECT_THAT(log(LogLevel::action),
                Contains("Converted 3 players. auth.txt renamed to auth.txt.old "));
    EXPECT_FALSE(fs::exists(file()));
    EXPECT_TRUE(fs::exists(file() + ".old"));
}

TEST_F(KeyValueAccounts, AnImportThatFailsKeepsTheFileAndItsAccounts) {
    replace_file(file(), "ann:h:fly\n");
    refuse_writes(true);
    // The store takes no records at this point, so the file's accounts are served without it.
    EXPECT_EQ(privs("ann"), "fly");
    refuse_writes(false);
    EXPECT_TRUE(fs::exists(file()));
    EXPECT_THAT(take_errors(), Contains(HasSubstr("auth.txt is kept")));

    // The import is tried again at the first use after this, and now moves the file away.
    restart();
    EXPECT_EQ(privs("ann"), "fly");
    EXPECT_FALSE(fs::exists(file()));
}

TEST_F(KeyValueAccounts, ARenameThatFailsIsNotLoggedAsDone) {
    replace_file(file(), "ann:h:fly\n");
    // A file cannot be renamed onto a directory, so only the last step of the import fails and
    // ann's record is already stored.
    fs::create_directory(file() + ".old");
    EXPECT_EQ(privs("ann"), "fly");
    EXPECT_THAT(take_errors(), ElementsAre(HasSubstr("could not be moved aside")));
    EXPECT_THAT(log(LogLevel::action), Not(Contains(HasSubstr("renamed"))));
}

TEST_F(KeyValueAccounts, AFailedWriteIsAnErrorAndChangesNothing) {
    join("ann", "secret");
    refuse_writes(true);
    EXPECT_THROW(set_player_privs(core(), "ann", {"fly"}), Error);
    refuse_writes(false);
    EXPECT_THAT(take_errors(), ElementsAre(HasSubstr("\"auth_ann\" of the key-value store "
                                                     "\"players_auth\" could not be written")));
    // JSON holds no text that is not UTF-8. The line leaves out the password's hash.
    EXPECT_THROW(set_player_privs(core(), "ann", {"\xff"}), Error);
    EXPECT_THAT(take_errors(),
                ElementsAre(AllOf(StartsWith("kv_put: Error in json serialize key=auth_ann value="),
                                  HasSubstr("privileges"), Not(HasSubstr("argon2")))));
    EXPECT_EQ(privs("ann"), "interact,shout");
}

TEST_F(KeyValueAccounts, AreCachedUntilAReload) {
    write_record("ann", R"({"password": "", "privileges": {"fly": true, "zoom": false},
                            "last_login": 86400.7})");
    EXPECT_EQ(privs("ann"), "fly");
    // The second that it falls in.
    EXPECT_EQ(handler().get_auth("ann")->last_login, 86400);
    // Privileges that are not an object count as none and do not make the record damaged. The
    // cache hides this until the reload.
    write_record("ann", R"({"password": "", "privileges": "fly"})");
    EXPECT_EQ(privs("ann"), "fly");
    EXPECT_TRUE(auth_reload(core()));
    EXPECT_EQ(privs("ann"), "");
}

TEST_F(KeyValueAccounts, StayLockedWhenTheWorldIsOpenedWithoutThem) {
    join("ann", "pw1");
    stop();
    EXPECT_THAT(
        [&] {
            // The file store would find no auth.txt and take ann for a new player, with whatever
            // password came first.
            start({}, {{"auth_kv", "false"}});
        },
        ThrowsMessage<Error>(HasSubstr("start it with auth_kv = true")));
    EXPECT_FALSE(fs::exists(file()));
    start({}, {{"auth_kv", "true"}});
    EXPECT_THROW(join("ann", "WRONG"), Error);
}

TEST_F(KeyValueAccounts, NoNameIsFreeToTakeBecauseItsAccountCannotBeRead) {
    fs::create_directory(file());
    // While the import fails, the file may hold this name, so the answer is an error and not "no
    // such account".
    EXPECT_THROW(handler().get_auth("ann"), Error);
    fs::remove(file());

    // Neither broken JSON, nor nesting 100,000 deep, nor a value that is not an object may pass
    // for an account. A missing password is damage too, not an empty password.
    const std::string damaged[] = {
        "not json",
        R"({"password": "", "privileges": )" + std::string(100'000, '['),
        R"({"privileges": {"server": true}})",
        "null",
        R"(["password", ""])",
    };
    for (const std::string& record : damaged) {
        write_record("ann", record);
        // The import, at the first use after a start, passes over it too.
        replace_file(file(), "ann::server\n");
        // Empties the cache and makes the import due again.
        restart();
        EXPECT_THROW(join("ann"), Error);
        EXPECT_THAT(take_errors(), ElementsAre(HasSubstr("account of player 'ann' is damaged")));
        EXPECT_THROW(set_player_password(core(), "ann", ""), Error);
        EXPECT_THROW(set_player_privs(core(), "ann", {"server"}), Error);
        // The setters must not replace the damaged record, which may still be mended by hand.
        EXPECT_EQ(core().key_value_store.get("players_auth", "auth_ann"), record);
        EXPECT_THAT(console(), Contains("Player [ann] already converted, skipping"));
    }
}

}  // namespace
}  // namespace tesselund::testing
