// A world whose files the program cannot trust is not started, and is left as it was.
#include <sys/wait.h>

#include "tesselund/host/storage/database.h"
#include "tesselund/platform/files.h"
#include "tests/console/console_test.h"

namespace tesselund::testing {
namespace {

// Starts a test from a world that a run of the program itself has written to the folder `w`. After
// a call of `bash`, `out` and `err` hold what that script printed, until the next call replaces
// them.
class WorldFiles : public ::testing::Test {
protected:
    void SetUp() override { ASSERT_EQ(bash("echo 'set 0,0,0 default:chest' | game"), 0) << err; }
    // Runs the lines in the folder, where `game` plays the world "w".
    int bash(std::string_view lines) {
        // The script goes through a file, so its quotes and dollar signs reach bash untouched by
        // the shell that `std::system` starts.
        replace_file(folder.path() / "lines",
                     concat("game() { '" TESSELUND_PROGRAM "' --user-dir user --world w --json "
                            "--seed 1 --set mg_name=void; }\n",
                            lines));
        // Standard input is empty, so a game that is given no lines meets the end of its input at
        // once; `timeout` ends a script that hangs with status 124, which no test expects.
        const int status = std::system(concat("cd '", folder.path().string(),
                                              "' && timeout 120 bash lines </dev/null >out 2>err")
                                           .c_str());
        out = *read_file(folder.path() / "out");
        err = *read_file(folder.path() / "err");
        // `std::system` returns a wait status, not the exit code: an exit with 1 arrives as 256 on
        // Linux and becomes 1 here.
        return WEXITSTATUS(status);
    }
    // Every file of the world, and what it holds.
    std::map<std::string, std::string> world() const {
        std::map<std::string, std::string> files;
        for (const auto& file : std::filesystem::directory_iterator(folder.path() / "w")) {
            // Pipes are not opened, as reading one without a writer would block; whatever is no
            // regular file gets the same text.
            files[file.path().filename()] =
                file.is_regular_file() ? read_file(file.path()).value() : "a folder";
        }
        return files;
    }

    ScratchFolder folder;
    std::string out, err;
};

TEST_F(WorldFiles, ThatAreDamagedForeignOrNewerStopTheStartUntouched) {
    struct Case {
        const char *damage, *sql, *complaint;
    };
    const Case cases[] = {
        {"head -c $(($(stat -c %s w/world.sqlite) / 2)) w/world.sqlite >cut; mv cut w/world.sqlite",
         "", "malformed"},
        {"rm w/world.sqlite", "CREATE TABLE notes (text)", "not a world"},
        {"", "PRAGMA user_version = 9", "newer format"},
        {"echo hello >w/world.sqlite", "", "not a database"},
        {"rm w/world.sqlite; mkdir w/world.sqlite", "", "w/world.sqlite is no plain file"},
        {"mkfifo w/world.sqlite-journal", "", "w/world.sqlite-journal is no plain file"},
        {"mkfifo w/world.sqlite-wal", "", "w/world.sqlite-wal is no plain file"},
        {"mkdir w/world.sqlite-wal", "", "w/world.sqlite-wal is no plain file"},
        {"mkfifo w/world.sqlite-shm", "", "w/world.sqlite-shm is no plain file"},
        {": >w/world.sqlite", "", "w/world.sqlite is empty, though the world holds other files"},
        {"echo 'gameid = default' >w/world.conf", "", "world.conf"},
        {"rm w/world.conf; mkfifo w/world.conf", "", "world.conf could not be read"},
        {"rm -f w/auth.txt; mkfifo w/auth.txt", "", "auth.txt could not be read"}};
    for (const Case& each : cases) {
        ASSERT_EQ(bash(concat("cp -a w kept; ", each.damage)), 0) << err;
        // The temporary database closes at the end of the statement, before `world()` lists the
        // files.
        if (*each.sql)
            host::Database((folder.path() / "w/world.sqlite").string()).execute(each.sql);
        const auto before = world();
        EXPECT_EQ(bash("echo 'node 0,0,0' | game"), 1) << each.complaint;
        EXPECT_EQ(out, "") << each.complaint;
        EXPECT_THAT(err, ::testing::MatchesRegex("tesselund: [^\n]*\n")) << each.complaint;
        EXPECT_THAT(err, HasSubstr(each.complaint));
        EXPECT_EQ(world(), before) << each.complaint;
        ASSERT_EQ(bash("rm -r w; mv kept w"), 0);
    }
}

TEST_F(WorldFiles, ThatWereRemovedWhileTheGameRanAreNotReportedSaved) {
    // `read` waits for the game's first line, so the folder is removed from under a running game.
    // The descriptors are copied because bash drops `COPROC` once the game ends. The status is
    // that of `wait`, and so the game's.
    EXPECT_EQ(bash(R"(coproc { game; }
        pid=$COPROC_PID; exec 3<&${COPROC[0]} 4>&${COPROC[1]}; read -ru 3
        rm -r w; printf 'set 1,0,0 default:stone\nsave\nquit\n' >&4
        cat <&3; wait $pid)"),
              1);
    const Texts answers = split(out, "\n");
    // The first line was taken by `read`, which leaves the answers to `set`, `save` and `quit`;
    // the failed save is the second.
    ASSERT_THAT(answers, SizeIs(3));
    EXPECT_EQ(JsonValue::parse(answers[1])["error"],
              "The world could not be saved; the log says why.");
    EXPECT_THAT(err, HasSubstr("error: The world could not be saved: w/world.sqlite is gone"));
    EXPECT_FALSE(std::filesystem::exists(folder.path() / "w"));
}

TEST_F(WorldFiles, ThatAnotherGameHasOpenStopTheSecondGameOnly) {
    // The first game keeps the world open while the second tries it. Their exit codes go to `err`,
    // and a third run counts the nodes once the first has ended.
    EXPECT_EQ(bash(R"(coproc { game; }
        exec 3<&${COPROC[0]}; read -ru 3
        echo 'node 0,0,0' | game >second 2>&1; echo "second: $?" >&2
        echo 'set 1,0,0 default:stone' >&${COPROC[1]}; echo quit >&${COPROC[1]}
        cat <&3 >/dev/null; wait $COPROC_PID; echo "first: $?" >&2
        echo 'count 0,0,0..1,0,0' | game | tail -1)"),
              0);
    EXPECT_THAT(err, ::testing::ContainsRegex("second: 1\n(action: [^\n]*\n)*first: 0\n"));
    EXPECT_THAT(*read_file(folder.path() / "second"), HasSubstr("already open"));
    EXPECT_EQ(JsonValue::parse(out)["result"], R"({"default:chest": 1, "default:stone": 1})"_json);
}

}  // namespace
}  // namespace tesselund::testing
