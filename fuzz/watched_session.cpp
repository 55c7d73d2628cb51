/*
 * Runs console scripts in a real session within a scratch folder and raises a broken promise when
 * an answer shows a fault. The start, each line that gives an answer, and the end all go through
 * the same check. A script has a limited number of steps, and lines that name a large box are left
 * out, so that a slow input is not taken for a hang.
 */
#include "fuzz/watched_session.h"

#include <sstream>

#include "console/arguments.h"
#include "console/screen.h"
#include "fuzz/targets.h"
#include "tesselund/platform/files.h"

namespace tesselund::fuzz {
namespace {

using namespace console;

constexpr int STEPS_PER_SCRIPT = 100;
// In cells: a box of 12 by 12 by 12 has 1728 and is run, one of 13 by 13 by 13 has 2197 and is
// skipped.
constexpr double LARGEST_BOX = 2000;

// An operator may fill or count millions of cells, which would pass for a hang.
bool names_large_box(std::string_view line) try {
    // The command word is passed over and an area read after it: "set 5,1,5..11,1,11" names 49
    // cells. A line with no area there raises an `Error` and counts as small.
    Arguments words(line);
    words.optional_word();
    return words.area().volume() > LARGEST_BOX;
} catch (const Error&) {
    return false;
}

// The session tells the libraries' exceptions as it tells its own refusals.
bool is_from_a_library(std::string_view error) {
    return std::ranges::any_of(
        std::array{"std::", "basic_string", "vector::", "map::", "bad ", "bad_", "[json."},
        [&](std::string_view start) { return error.starts_with(start); });
}

// The armour logs an error, by design, for a player who leaves within a second of joining.
bool tells_of_a_fault(const host::LogEvent& line) {
    // Lines below the error level are no fault, whatever they say.
    return line.level == LogLevel::error &&
           !line.text.starts_with("harnock: Player reference is nil");
}

}  // namespace

WatchedSession::WatchedSession(const Files& files) {
    const std::filesystem::path world = folder_.path() / "world";
    // The folder must be there before the files, as some of them go into it, and the files before
    // the session, which starts from them.
    std::filesystem::create_directory(world);
    for (const auto& [path, text] : files) replace_file(folder_.path() / path, text);
    session_.emplace(Options{.world = world,
                             .user_dir = folder_.path(),
                             .settings = {{"mg_name", "void"}, {"active_block_range", "0"}},
                             .seed = 1},
                     Surroundings{Marks::numbers, [this]() -> std::optional<std::string> {
                                      // With 100 steps left, a hundred calls let the session go on
                                      // and the next one stops it, giving this text as the reason.
                                      if (--steps_left_ >= 0) return std::nullopt;
                                      return "the fuzzer's limit of steps";
                                  }});
    check(session_->take_news());
}

void WatchedSession::play(std::string_view script) {
    // Each script gets the full number anew, whatever the one before it used.
    steps_left_ = STEPS_PER_SCRIPT;
    for (const std::string& line : split(script, "\n")) {
        if (names_large_box(line)) continue;
        session_->may_remember(line);
        if (const std::optional<Answer> answer = session_->run(line)) check(*answer);
    }
}

void WatchedSession::finish() {
    require(session_->finish(), "the last save succeeds");
    check(session_->take_news());
}

// Holds for refusals too: an error is fine as long as the host worded it, and not a library.
void WatchedSession::check(const Answer& answer) {
    if (answer.error)
        require(!is_from_a_library(*answer.error), "no refusal reads " + *answer.error);
    for (const host::Event& event : answer.events) {
        const auto* line = std::get_if<host::LogEvent>(&event);
        if (line) require(!tells_of_a_fault(*line), "no error is logged, but: " + line->text);
    }
    require(Result::accept(json_line(answer)), "an answer is a line of JSON");

    // Both of the screen's streams go into one text, so the search for the escape character, which
    // starts a terminal's control sequences, covers them together.
    std::ostringstream shown;
    Screen(*session_, false, shown, shown).show(answer);
    require(!contains(shown.str(), "\x1b"), "no text can steer the terminal");
}

}  // namespace tesselund::fuzz
