// A line in the log is one line, whatever a player puts into it.
#include "platform/files.h"
#include "tests/host/host_test.h"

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

}  // namespace
}  // namespace tesselund::testing
