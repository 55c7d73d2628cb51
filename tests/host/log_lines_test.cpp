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

// Only well-formed UTF-8 passes as it is: a byte of any other form that a reader of Latin-1 takes
// for a control is spelled out, and so is a character that turns the rest of the line around.
TEST(LogEscaping, SpellsOutEveryByteOrCharacterThatCouldBreakOrTurnALine) {
    const std::pair<std::string_view, std::string_view> cases[] = {
        {"a\\b", "a\\\\b"},
        {"\u2028\u2029", "\\u2028\\u2029"},
        {"\u202a\u202b\u202c\u202d\u202e", "\\u202a\\u202b\\u202c\\u202d\\u202e"},
        {"\u2066\u2067\u2068\u2069", "\\u2066\\u2067\\u2068\\u2069"},
        {"\u2027\u202f\u2065\u206a", "\u2027\u202f\u2065\u206a"},
        // The least and the greatest of each form.
        {"\u0080\u07ff", "\\128\xDF\xBF"},
        {"\xE0\xA0\x80\xED\x9F\xBF\xEE\x80\x80", "\xE0\xA0\x80\xED\x9F\xBF\xEE\x80\x80"},
        {"\xF0\x90\x80\x80\xF4\x8F\xBF\xBF", "\xF0\x90\x80\x80\xF4\x8F\xBF\xBF"},
        {"\xC5\x85", "\xC5\x85"},
        // A surrogate, a value past U+10FFFF, and overlong forms of U+0005 and U+0085.
        {"\xED\xA0\x85", "\xED\xA0\\133"},
        {"\xF4\x90\x85\x85", "\xF4\\144\\133\\133"},
        {"\xE0\x80\x85", "\xE0\\128\\133"},
        {"\xF0\x80\x80\x85", "\xF0\\128\\128\\133"},
        {"\xC1\x85", "\xC1\\133"},
        // Cut short, or a lone byte.
        {"\xE2\x80", "\xE2\\128"},
        {"\xE2\x80 \x9B", "\xE2\\128 \\155"},
        {"\xF8\x88\x80\x80\x80", "\xF8\\136\\128\\128\\128"},
    };
    for (const auto& [typed, logged] : cases) {
        host::Journal journal;
        journal.write(LogLevel::action, typed);
        const std::vector<host::Event> events = journal.take_events();
        ASSERT_THAT(events, SizeIs(1));
        EXPECT_EQ(std::get<host::LogEvent>(events[0]).text, logged)
            << ::testing::PrintToString(typed);
    }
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
