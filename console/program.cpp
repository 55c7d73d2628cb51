/*
 * Runs the program from its arguments to its exit status: it prints a text, documents the settings
 * or plays a session. Lines come from a LineEditor when standard input is a terminal and from a
 * PipedInput otherwise, and a Screen shows the answers. Both loops end when the session is over,
 * the output is no longer taken or no line comes, and `play` then lets the session finish. Errors
 * raised on the way become a log line and a failing status.
 */
#include "console/program.h"

#include <unistd.h>

#include <csignal>
#include <iostream>

#include "console/line_editor.h"
#include "console/output.h"
#include "console/piped_input.h"
#include "console/screen.h"
#include "tesselund/builtin/mainmenu/setting_types.h"

namespace tesselund::console {
namespace {

void document_settings() {
    using namespace builtin::mainmenu;
    std::error_code unchecked;  // The write reports what is wrong.
    std::filesystem::create_directory(std::filesystem::path(TRANSLATION_STUB_FILE).parent_path(),
                                      unchecked);
    generate_from_settingtypes(setting_types(), ".");
}

void play_piped(Session& session, Screen& screen, const StopSignals& signals) {
    PipedInput input(signals, Session::LONGEST_LINE);
    while (!session.is_over() && screen.is_read()) {
        const std::optional<std::string> line = input.read_line();
        if (!line) return;
        if (const std::optional<Answer> answer = session.run(*line)) screen.show(*answer);
    }
}

void play_on_terminal(Session& session, Screen& screen, const StopSignals& signals, Output& output,
                      bool json) {
    // Rounded rather than cut off, so that a product just below a whole number does not lose a
    // millisecond; a step of 0.05 s would give 50.
    const std::chrono::milliseconds period(std::lround(host::STEP_SECONDS * 1000));
    // With JSON or a redirected standard output, the editing goes to standard error, so that
    // prompts do not mix with the answers.
    const bool is_on_error = json || !isatty(STDOUT_FILENO);
    std::FILE* const terminal = is_on_error ? stderr : stdout;
    std::FILE* const shown = is_on_error ? output.log_file() : output.out_file();
    // The callback uses `editor`, whose constructor it is passed to, so it must not run before
    // that constructor has returned.
    LineEditor editor(signals, terminal, shown, output.log_file(), period, [&] {
        session.tick();
        // In JSON what happens between two lines waits for the next answer.
        if (json) return !session.is_over();
        const Answer news = session.take_news();
        // News without text, such as sounds alone, does not disturb the line being typed.
        if (Screen::has_text(news)) editor.write_above([&] { screen.show(news); });
        return !session.is_over();
    });
    while (!session.is_over() && screen.is_read()) {
        const std::optional<std::string> line =
            session.awaits_secret() ? editor.read_secret(printable(session.prompt()))
                                    : editor.read_line(printable(session.prompt()));
        if (!line) return;
        if (session.may_remember(*line)) editor.remember(*line);
        if (const std::optional<Answer> answer = session.run(*line)) screen.show(*answer);
    }
}

bool play(const Options& options, const StopSignals& signals, Output& output) {
    const bool on_terminal = isatty(STDIN_FILENO);
    const auto stop_cause = [&]() -> std::optional<std::string> {
        // A signal is named ahead of a failed output when both have come. The lambda refers to
        // `signals` and `output`, which `run_program` keeps alive longer than the session.
        if (std::optional<std::string> signal = signals.cause()) return signal;
        return output.out_failure();
    };
    Session session(
        options, {.marks = on_terminal ? Marks::numbers : Marks::names, .stop_cause = stop_cause});
    Screen screen(session, options.json, output.out(), output.log());
    screen.show(session.take_news());
    if (on_terminal) {
        play_on_terminal(session, screen, signals, output, options.json);
    } else {
        play_piped(session, screen, signals);
    }
    // Reached after every ordinary end of the loops, also when the input ran out or nobody reads
    // the output.
    const bool saved = session.finish();
    // Only log lines are shown now, on standard error, since standard output may have lost its
    // reader.
    screen.show_log(session.take_news());
    return saved;
}

int tell_failure(std::ostream& log, const std::exception& error) {
    // A message can quote what was typed, so control characters are escaped before they reach a
    // terminal.
    log << "tesselund: " << escape_controls(error.what()) << '\n';
    return EXIT_FAILURE;
}

bool run(const Texts& arguments, const StopSignals& signals, Output& output) {
    const std::variant<Options, std::string> request = read_options(arguments);
    if (const auto* text = std::get_if<std::string>(&request)) {
        output.out() << *text << std::flush;
        return true;
    }
    if (std::get<Options>(request).document_settings) {
        document_settings();
        return true;
    }
    return play(std::get<Options>(request), signals, output);
}

}  // namespace

int run_program(const Texts& arguments) try {
    // Must come before anything here opens a descriptor, which could otherwise get a number from 0
    // to 2.
    hold_closed_standard_streams();
    // A write that fails, to a closed pipe or past a size limit, is reported where it happens.
    std::signal(SIGPIPE, SIG_IGN);
    // With both signals ignored, `write` fails with EPIPE or EFBIG instead of the process being
    // ended.
    std::signal(SIGXFSZ, SIG_IGN);
    const StopSignals signals;
    Output output(signals);
    // A second, inner try, because the handler of the outer one can no longer use `output`: the
    // function's locals are destroyed by then.
    try {
        return run(arguments, signals, output) ? EXIT_SUCCESS : EXIT_FAILURE;
    } catch (const std::exception& error) {
        return tell_failure(output.log(), error);
    }
} catch (const std::exception& error) {
    // Only when the signals cannot be watched.
    return tell_failure(std::cerr, error);
}

}  // namespace tesselund::console
