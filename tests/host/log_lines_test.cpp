// A line in the log is one line, whatever a player puts into it, and the log reaches its file or
// says why not.
#include <sys/stat.h>

#include <filesystem>

#include "tesselund/platform/files.h"
#include "tests/host/host_test.h"
#include "tests/support/scratch_folder.h"

namespace tesselund::testing {
namespace {

using LogLines = HostTest;

// The C1 controls, encoded: next line (U+0085) ends a line for many readers, and the control
// sequence introducer (U+009B) steers some terminals as an escape does.
TEST_F(LogLines, EscapeTheControlCharactersBeyondAscii) {
    begin();
    join("ann").say("hi\u0085action: bob digs \u009b2J\u0080\u009f");
    for (const std::string& line : log(LogLevel::action)) {
        for (const char* control : {"\u0085", "\u009b", "\u0080", "\u009f"})
            EXPECT_THAT(line, Not(HasSubstr(control))) << line;
    }
    stop();
    const std::string file = read_file(world_path() + "/log.txt").value_or("");
    EXPECT_THAT(file, HasSubstr("CHAT: <ann> hi"));
    EXPECT_THAT(file, Not(HasSubstr("\u0085")));
}

// A typed backslash must not pass for an escape; some readers end a line at U+2028, U+2029 or a
// byte 0x85 that is no UTF-8.
TEST_F(LogLines, EscapeBackslashesAndWhatOtherReadersTakeForALineBreak) {
    begin();
    join("ann").say(
        "a\\r\u2028b\u2029c\x85"
        "d\u0145e");
    stop();
    const std::string expected = "<ann> a\\\\r\\u2028b\\u2029c\\133d\u0145e";
    EXPECT_THAT(log(LogLevel::action), Contains(HasSubstr(expected)));
    EXPECT_THAT(read_file(world_path() + "/log.txt").value_or(""), HasSubstr(expected));
}

TEST_F(LogLines, TheFileIsTheOwnersAndTellsOfTheStartAndTheStop) {
    begin();
    stop();
    const std::string path = world_path() + "/log.txt";
    EXPECT_EQ(std::filesystem::status(path).permissions(), std::filesystem::perms(0600));
    const std::string file = read_file(path).value_or("");
    EXPECT_THAT(file, HasSubstr(concat("action: The server starts: world ", world_path(),
                                       ", version ", host::VERSION, "\n")));
    EXPECT_THAT(file, HasSubstr("action: The server stops: the host's request\n"));
}

TEST_F(LogLines, AFileThatCannotBeWrittenIsToldOnceAndTheGameGoesOn) {
    std::filesystem::create_directory(world_path() + "/log.txt");
    begin();
    EXPECT_THAT(log(LogLevel::warning),
                ElementsAre(concat(world_path(),
                                   "/log.txt could not be opened for writing (Is a "
                                   "directory); the log goes on without it")));
    EXPECT_NO_THROW(join("ann").say("hi"));
}

// A pipe that nobody reads would hold up the start for good; a device keeps no log either.
TEST(LogFile, IsAPlainFileOrNone) {
    const ScratchFolder folder;
    const std::filesystem::path pipe = folder.path() / "pipe", device = folder.path() / "device";
    ASSERT_EQ(::mkfifo(pipe.c_str(), 0600), 0);
    std::filesystem::create_symlink("/dev/null", device);
    for (const std::filesystem::path& path : {device, pipe}) {
        host::Journal journal;
        journal.log_to_file(path);
        std::vector<std::string> warnings;
        for (const host::Event& event : journal.take_events()) {
            const auto* line = std::get_if<host::LogEvent>(&event);
            if (line && line->level == LogLevel::warning) warnings.push_back(line->text);
        }
        EXPECT_THAT(warnings, ElementsAre(concat(path.string(),
                                                 " could not be opened for writing (it is no plain "
                                                 "file); the log goes on without it")));
    }
    EXPECT_TRUE(std::filesystem::is_fifo(pipe));
}

}  // namespace
}  // namespace tesselund::testing
