// The built program, as a shell starts it.
#include <sys/wait.h>

#include "tesselund/platform/files.h"
#include "tests/console/console_test.h"

namespace tesselund::testing {
namespace {

// Googletest builds a new fixture for each test, while the shell calls within one test share its
// folder. That is how a second run finds the world `w` that the first one saved, and why loops
// that need a new world remove `w` themselves.
class Program : public ::testing::Test {
protected:
    // The script runs in an empty folder, where `game` is the program and $WORLD opens a world.
    int shell(std::string_view script) {
        // Because `game` uses exec, the program takes the place of the shell that calls it: in a
        // coproc or behind `&`, the noted pid is the program's own, so signals reach it directly.
        // Called plainly, it replaces the script itself, and nothing after it would run.
        replace_file(folder.path() / "script",
                     concat("game() { exec '" TESSELUND_PROGRAM "' --user-dir user \"$@\"; }\n"
                            "WORLD='--world w --singleplayer --json --seed 1 --set mg_name=void'\n",
                            script));
        // The time limit turns a hang into status 124. Input is empty unless the script redirects
        // it.
        const std::string command = concat("cd '", folder.path().string(),
                                           "' && timeout 120 bash script </dev/null >out 2>err");
        const int status = std::system(command.c_str());
        // Each call replaces `out` and `err`, so a test has to check them before it calls
        // wielded_after_a_restart(), which comes through here too.
        out = split(*read_file(folder.path() / "out"), "\n");
        err = split(*read_file(folder.path() / "err"), "\n");
        return WEXITSTATUS(status);
    }
    std::string wielded_after_a_restart() {
        shell("echo player | game $WORLD");
        return JsonValue::parse(out.at(1))["result"]["wielded"];
    }

    ScratchFolder folder;
    Texts out, err;
};

TEST_F(Program, AnswersOneLineForEachCommandAndSavesAtTheEnd) {
    // Five lines and a blank go in and four answers come out: one for the start, a failure for
    // `nonsense`, a failure for the 200000 letters, and a success for `hold`. The comment and the
    // blank line get none. The last line has no line break and must still be carried out.
    EXPECT_EQ(shell(R"({ printf '# note\n\nnonsense\r\n'; head -c 200000 /dev/zero | tr '\0' a
                         printf '\nhold default:apple'; } | game $WORLD)"),
              0);
    std::vector<bool> oks;
    for (const std::string& line : out) oks.push_back(JsonValue::parse(line)["ok"]);
    EXPECT_THAT(oks, ElementsAre(true, false, false, true));
    EXPECT_THAT(err, Contains("action: singleplayer joins game"));
    EXPECT_EQ(wielded_after_a_restart(), "default:apple");
    // The value that --set gives holds for the run and must not reach the user's settings file.
    EXPECT_THAT(read_file(folder.path() / "user/tesselund.conf").value_or(""),
                Not(HasSubstr("void")));
}

TEST_F(Program, ASignalSavesAndEndsItEvenWithinALongStep) {
    // A comment gets no answer, so the first signal finds the program waiting for input; the
    // second finds it at work on a long step.
    const std::pair<const char*, const char*> cases[] = {{"INT", "# idle"},
                                                         {"TERM", "step 100000"}};
    for (const auto& [signal, line] : cases) {
        // The two reads take the news of the start and the answer to `hold`, so the signal can't
        // come before the item is in hand. The huge save interval keeps a periodic save from
        // hiding a lost last one. Descriptor 3 is a copy because bash drops its own when the
        // coproc ends, and `cat` drains it lest the program block on a full pipe.
        EXPECT_EQ(shell(concat(R"(coproc { game $WORLD --set server_map_save_interval=1e9; }
            pid=$COPROC_PID; exec 3<&${COPROC[0]}
            printf 'hold default:apple 1 0 )",
                               signal, R"(\n)", line, R"(\n' >&${COPROC[1]}
            read -ru 3; read -ru 3; kill -)",
                               signal, " $pid; cat <&3 >/dev/null & wait $pid")),
                  0);
        EXPECT_THAT(err, Contains(concat("action: The server stops: the signal SIG", signal)));
        // Both rounds use the same world, so the item bears the signal's name: what INT left
        // behind can't pass for what TERM saved.
        EXPECT_THAT(wielded_after_a_restart(), HasSubstr(signal));
    }
}

// Its output and error go to a pipe that nobody reads, as a pager's that shows one screen. The
// world's log tells how far it has come.
TEST_F(Program, ASignalIsHeededAtEveryMomentWhileNobodyReadsItsOutput) {
    // `script` brings the program to the moment, `stop` is the cause that the log must then give,
    // and `name` also marks the held item.
    struct Moment {
        const char *name, *script, *stop;
    };
    // Closing descriptor 5 ends the input, as the shell holds its only writing end. In the two
    // moments that do so the stop has begun before the signal comes, so the log keeps the end of
    // input as its cause. `fill` beforehand makes the next write to the output stall.
    const Moment moments[] = {
        {"start", "fill; start; blocked", "the signal SIGTERM"},
        {"game", R"(start; say 'hold default:apple 1 0 game\nshow items\nshow items\nshow items\n'
                    logged 'wielded item'; sleep 0.5)",
         "the signal SIGTERM"},
        {"last save", R"(start; say 'hold default:apple 1 0 last save\n'; logged 'wielded item'
                         fill; exec 5>&-; logged 'stops: the end of input')",
         "the end of input"},
        {"last output", R"(start; say 'hold default:apple 1 0 last output\n'
                           logged 'wielded item'; fill; exec 5>&-
                           logged 'stops: the end of input'; sleep 0.5)",
         "the end of input"},
        {"second signal", R"(start; say 'hold default:apple 1 0 second signal\nshow items\n'
                             logged 'wielded item'; kill -TERM $pid; sleep 0.2)",
         "the signal SIGTERM"},
    };
    for (const Moment& moment : moments) {
        std::filesystem::remove_all(folder.path() / "w");
        // Opening the pipes for both reading and writing doesn't wait for a partner, and it keeps
        // a reader on `unread`, so a write there blocks instead of meeting a closed pipe. The
        // program gets neither descriptor, or it would hold its own input open. In SigBlk, signal
        // n is bit n-1: SIGTERM is 15, hence 0x4000. A program still alive after 300 tries of 0.1
        // s is killed, and `wait` then gives 137 instead of 0.
        EXPECT_EQ(shell(concat(R"(mkfifo input unread; exec 4<>unread 5<>input
            fill() { timeout 0.3 cat /dev/zero >&4; }
            start() { game $WORLD --set server_map_save_interval=1e9 <input >unread 2>&1 4>&- 5>&- &
                pid=$!; }
            say() { printf "$1" >&5; }
            blocked() { for try in {1..600}; do
                (( 0x$(awk '/SigBlk/ { print $2 }' /proc/$pid/status) & 0x4000 )) && break
                sleep 0.01; done; }
            logged() { for try in {1..600}; do grep -q "$1" w/log.txt 2>/dev/null && break
                sleep 0.1; done; }
            )",
                               moment.script, R"(
            kill -TERM $pid
            for try in {1..300}; do kill -0 $pid 2>/dev/null || break; sleep 0.1; done
            kill -KILL $pid 2>/dev/null; wait $pid)")),
                  0)
            << moment.name;
        EXPECT_THAT(read_file(folder.path() / "w/log.txt").value_or(""),
                    HasSubstr(concat("The server stops: ", moment.stop)))
            << moment.name;
        // At the start no command has been sent, so there is no item to look for.
        if (moment.name != std::string_view("start")) {
            EXPECT_THAT(wielded_after_a_restart(), HasSubstr(moment.name));
        }
    }
}

// Two signals give up the output that nobody reads, and not the error, which goes to a file.
TEST_F(Program, ASecondSignalGivesUpOnlyAStreamThatTakesNothing) {
    // The pipe is full before the program starts, so its first answer is already stuck when the
    // log says that the server has started. The first signal begins the stop and the second gives
    // up the output. The message in `shown` proves that the error stream was still written.
    EXPECT_EQ(shell(R"(mkfifo input unread; exec 4<>unread 5<>input
        timeout 0.3 cat /dev/zero >&4
        game $WORLD <input >unread 2>shown 4>&- 5>&- & pid=$!
        for try in {1..600}; do grep -q 'server starts' w/log.txt 2>/dev/null && break; sleep 0.1; done
        sleep 0.3; kill -TERM $pid; sleep 0.3; kill -TERM $pid
        for try in {1..300}; do kill -0 $pid 2>/dev/null || break; sleep 0.1; done
        kill -KILL $pid 2>/dev/null; wait $pid)"),
              0);
    EXPECT_THAT(split(read_file(folder.path() / "shown").value_or(""), "\n"),
                Contains("action: The server stops: the signal SIGTERM"));
}

// A terminal that was told to stop showing (Ctrl-S) while its line editor echoes what is typed.
TEST_F(Program, ASignalIsHeededWhileAStoppedTerminalTakesNothing) {
    // `script` gives the program a terminal of its own, and the exec makes the program its direct
    // child, which `pgrep -P` then finds. The byte 0x13 is Ctrl-S; the `help` typed after it is
    // echoed to a terminal that shows nothing more. Status 1 means that the program was still
    // there after 100 tries of 0.1 s.
    EXPECT_EQ(shell(concat(R"(mkfifo typed; exec 5<>typed
        script -qfc "exec ')",
                           TESSELUND_PROGRAM, R"(' --user-dir user --world w --set mg_name=void" \
            /dev/null <typed >shown 5>&- & terminal=$!
        for try in {1..600}; do grep -q 'server starts' w/log.txt 2>/dev/null && break; sleep 0.1; done
        printf '\x13' >&5; sleep 0.3; printf 'help\n' >&5; sleep 0.3
        pid=$(pgrep -P $terminal); kill -TERM $pid
        for try in {1..100}; do kill -0 $pid 2>/dev/null || break; sleep 0.1; done
        stuck=0; kill -0 $pid 2>/dev/null && { stuck=1; kill -KILL $pid; }
        kill $terminal 2>/dev/null; wait $terminal; exit $stuck)")),
              0);
    EXPECT_THAT(read_file(folder.path() / "w/log.txt").value_or(""),
                HasSubstr("The server stops: the signal SIGTERM"));
}

// A reader that has seen enough and closes its end, and a full disk.
TEST_F(Program, AnOutputThatTakesNothingMoreSavesAndEndsItAndIsNamedAsTheCause) {
    // PIPESTATUS[0] is the program's own status; without it the pipeline would report that of
    // `head`. Each write to /dev/full fails with the error quoted here.
    const std::pair<const char*, const char*> outputs[] = {
        {"| head -c 1 >/dev/null; exit ${PIPESTATUS[0]}", "standard output is closed"},
        {">/dev/full", "standard output cannot be written: No space left on device"}};
    for (const auto& [output, cause] : outputs) {
        std::filesystem::remove_all(folder.path() / "w");
        // Descriptor 5 stays open, so the input doesn't end and only the output can stop the
        // program. The twenty further commands make it write again after `head` has gone.
        EXPECT_EQ(shell(concat(R"(rm -f input; mkfifo input; exec 5<>input
            { printf 'hold default:apple 1 0 CLOSED\n'; yes 'show items' | head -n 20; } >&5
            game $WORLD <input )",
                               output)),
                  0)
            << cause;
        EXPECT_THAT(err, Contains(concat("action: The server stops: ", cause)));
        // A full disk takes not even the first answer, so the command after it is never read.
        if (output == outputs[0].first) {
            EXPECT_THAT(wielded_after_a_restart(), HasSubstr("CLOSED"));
        }
    }
}

// Started without one of its standard streams, it neither waits on the descriptor that took the
// stream's number nor sends its output there.
TEST_F(Program, AStreamClosedAtTheStartIsNothing) {
    // With its output or error closed, the program reads the commands from a file, whose end stops
    // it. With its input closed it can read nothing, which has to count as the end of input as
    // well.
    const std::pair<const char*, const char*> closings[] = {
        {"input", "<&-"}, {"output", "<input >&-"}, {"error", "<input 2>&-"}};
    for (const auto& [stream, closing] : closings) {
        std::filesystem::remove_all(folder.path() / "w");
        EXPECT_EQ(shell(concat("printf 'hold default:apple 1 0 ", stream, R"(\n' >input
            game $WORLD )",
                               closing, R"( & pid=$!
            for try in {1..100}; do kill -0 $pid 2>/dev/null || break; sleep 0.1; done
            kill -KILL $pid 2>/dev/null; wait $pid)")),
                  0)
            << stream;
        const std::string log = read_file(folder.path() / "w/log.txt").value_or("");
        EXPECT_THAT(log, HasSubstr("The server stops: the end of input")) << stream;
        // A file opened later may get the free number 1. Were answers still written to that
        // number, their "ok" could turn up in the log.
        EXPECT_THAT(log, Not(HasSubstr("\"ok\""))) << stream;
        if (stream != std::string_view("input")) {
            EXPECT_THAT(wielded_after_a_restart(), HasSubstr(stream));
        }
    }
}

// The world's own armour configuration is a pipe: the program passes over it without waiting.
TEST_F(Program, APipeInTheWorldIsPassedOverAndASignalStillSaves) {
    // The first run is in parentheses so that exec replaces only that subshell. It finds an empty
    // input, makes the world and ends, and the pipe can then be put into the world's folder.
    // Opening a pipe to read waits for a writer, and here none ever comes.
    EXPECT_EQ(shell(R"((game $WORLD); mkfifo w/armor.conf
        coproc { game $WORLD --set server_map_save_interval=1e9; }
        pid=$COPROC_PID; exec 3<&${COPROC[0]}
        printf 'hold default:apple 1 0 PIPE\n' >&${COPROC[1]}
        read -ru 3; read -ru 3; kill -TERM $pid; cat <&3 >/dev/null & wait $pid)"),
              0);
    EXPECT_THAT(wielded_after_a_restart(), HasSubstr("PIPE"));
    EXPECT_TRUE(std::filesystem::is_fifo(folder.path() / "w/armor.conf"));
}

// A chest with its inventory, a burning furnace with its metadata and timer, a dropped item and
// the player come back as they were saved; what was done after that save dies with the process.
TEST_F(Program, AKilledProgramComesBackAsAtItsLastSave) {
    const char* const looks = "'node 0,0,0' 'node 1,0,0' 'objects' 'player'";
    // The first run gives 21 lines: 0 for the start, 13 for `save`, 14 to 17 for the looks and 18
    // to 20 for what follows the save. All are read before the kill, so the later commands were
    // surely carried out. The second run gives 21 for its start, 22 to 25 for the looks and 26 for
    // the node set after the save.
    EXPECT_EQ(shell(concat(
                  R"(coproc { game $WORLD; }
        pid=$COPROC_PID; exec 3<&${COPROC[0]}
        printf '%s\n' 'set -2,-1,-2..2,-1,2 default:stone' 'set 0,0,0 default:chest' \
            'set 1,0,0 default:furnace' 'hold default:apple 5' 'move me/main/1 0,0,0/main/2 3' \
            'drop' 'hold default:coal_lump 2' 'move me/main/1 1,0,0/fuel/1' \
            'hold default:cobble 3' 'move me/main/1 1,0,0/src/1' 'go 3,1,2' 'step 3' 'save' )",
                  looks, R"( 'step 2' 'hold default:stick' 'set 2,0,0 default:stone' >&${COPROC[1]}
        for line in {0..20}; do read -ru 3; echo "$REPLY"; done
        kill -KILL $pid; wait $pid
        printf '%s\n' )",
                  looks, " 'node 2,0,0' | game $WORLD")),
              0);
    ASSERT_THAT(out, SizeIs(27)) << ::testing::PrintToString(err);
    const auto result = [&](int line) { return JsonValue::parse(out.at(line))["result"]; };
    // Each look is compared with the same look eight lines earlier. The timer must also exist,
    // since two nulls would be equal too.
    EXPECT_EQ(result(23), result(15));
    EXPECT_NE(result(23)["timer"], nullptr);
    // Of the five apples three went into the chest, and the two left in the hand were dropped.
    EXPECT_THAT(result(22).dump(), HasSubstr("default:apple 3"));
    EXPECT_EQ(result(22), result(14));
    for (JsonValue objects : {result(16), result(24)}) {
        ASSERT_THAT(objects, SizeIs(1));
        EXPECT_EQ(objects[0]["state"]["itemstring"], "default:apple 2");
        EXPECT_EQ(objects[0]["pos"], result(16)[0]["pos"]);
    }
    EXPECT_EQ(result(25), result(17));
    // The stick was taken after the save, so the hand is empty again.
    EXPECT_EQ(result(25)["wielded"], "");
    EXPECT_EQ(result(26)["name"], "air");
}

TEST_F(Program, AFailedStartIsOneMessage) {
    // Each text is pasted into the script, so the shell reads its quotes. `script` is the file
    // that shell() has just written, which makes it a world path that is no folder.
    for (const char* options :
         {"--nonsense", "stray", "--singleplayer", "--world", "--world ''", "--seed -1",
          "--set novalue", "--world w --enable nothing", "--world v --disable default",
          "--world script", "--config .", "--world w --config nowhere/typo.conf",
          "--set main_menu_script=other"}) {
        EXPECT_EQ(shell(concat("game --json ", options)), 1) << options;
        EXPECT_THAT(out, IsEmpty()) << options;
        EXPECT_THAT(err, ElementsAre(StartsWith("tesselund: "))) << options;
    }
    // Several of the cases name `w` or `nowhere`; a refused start must not leave either behind.
    EXPECT_FALSE(std::filesystem::exists(folder.path() / "w"));
    EXPECT_FALSE(std::filesystem::exists(folder.path() / "nowhere"));
}

TEST_F(Program, ALastSaveThatFailsIsStatusOne) {
    // Once the start has been answered, no regular file may grow any more, so the last save fails.
    // Pipes are exempt, and the answer to `quit` still comes through. The error stream goes to
    // /dev/null because `err` is a regular file. The read took the first line, so out.at(0) is the
    // answer to `quit`.
    EXPECT_EQ(shell(R"(coproc { game $WORLD 2>/dev/null; }
        pid=$COPROC_PID; exec 3<&${COPROC[0]}
        read -ru 3; prlimit --pid $pid --fsize=0; echo quit >&${COPROC[1]}; cat <&3; wait $pid)"),
              1);
    EXPECT_EQ(JsonValue::parse(out.at(0))["ok"], false);
}

TEST_F(Program, DocumentsTheSettingsInTheWorkingDirectory) {
    // With files limited to 100 bytes the documentation breaks off while it is written. That must
    // give status 1 and one message, and leave no temporary file in the folder. The full path
    // stands here because prlimit can't run a shell function.
    EXPECT_EQ(shell("prlimit --fsize=100 '" TESSELUND_PROGRAM "' --document-settings"), 1);
    EXPECT_THAT(err, ElementsAre(StartsWith("tesselund: ")));
    for (const auto& entry : std::filesystem::directory_iterator(folder.path()))
        EXPECT_THAT(entry.path().filename().string(), Not(::testing::EndsWith(".tmp")));
    EXPECT_EQ(shell("game --document-settings"), 0);
    EXPECT_THAT(read_file(folder.path() / "tesselund.conf.example").value(),
                HasSubstr("# mg_name = biomes"));
    EXPECT_TRUE(read_file(folder.path() / "src/settings_translation_file.cpp"));
}

}  // namespace
}  // namespace tesselund::testing
