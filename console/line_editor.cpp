/*
 * Reads lines and secrets from standard input while the caller's ticks go on. Both kinds of
 * reading get their bytes from read_byte, which runs the ticks that are due and then waits for
 * input, a signal or the next tick. The line library reaches it through a callback, whereas a
 * secret is gathered without the library. A tick may print through write_above, which uses the
 * prompt and the secret flag to clear the unfinished line and draw it again.
 */
#include "console/line_editor.h"

#include <sys/ioctl.h>
#include <termios.h>
#include <unistd.h>

#include <algorithm>
#include <clocale>
#include <cwchar>

#include "tesselund/platform/error.h"

namespace tesselund::console {
namespace {

constexpr int HISTORY_LINES = 500;

}  // namespace

LineEditor::LineEditor(const StopSignals& signals, std::FILE* terminal, std::FILE* screen,
                       std::FILE* errors, std::chrono::milliseconds period, Tick tick)
    : signals_(signals),
      terminal_(fileno(terminal)),
      screen_(screen),
      period_(period),
      tick_(std::move(tick)) {
    // Typed bytes are decoded by this locale, so one with single-byte characters is replaced by
    // UTF-8. The setting holds for the whole process.
    if (!std::setlocale(LC_CTYPE, "") || MB_CUR_MAX == 1) std::setlocale(LC_CTYPE, "C.UTF-8");
    history_ = history_init();
    editor_ = el_init("tesselund", stdin, terminal, errors);
    if (!history_ || !editor_) throw Error("The line editor could not be started.");
    // It has seen the terminal; what it writes goes the way of all output.
    el_set(editor_, EL_SETFP, 1, screen);

    HistEvent event;
    history(history_, &event, H_SETSIZE, HISTORY_LINES);
    // A line equal to the one just before it is not stored again.
    history(history_, &event, H_SETUNIQUE, 1);
    el_set(editor_, EL_HIST, history, history_);
    el_set(editor_, EL_EDITOR, "emacs");
    el_set(editor_, EL_SIGNAL, 1);  // For a terminal that is resized, and a job that is suspended.
    // The callbacks below get nothing but the editor, and find this object through the pointer.
    // The object must therefore stay at its address.
    el_set(editor_, EL_CLIENTDATA, this);
    el_set(
        editor_, EL_PROMPT, +[](EditLine* editor) { return of(editor).prompt_.data(); });
    el_set(
        editor_, EL_GETCFN, +[](EditLine* editor, wchar_t* character) {
            const std::optional<wchar_t> typed = of(editor).read_character();
            *character = typed.value_or(0);
            return typed ? 1 : 0;
        });
}

LineEditor::~LineEditor() {
    // The editor goes first, since it refers to the history.
    el_end(editor_);
    history_end(history_);
}

LineEditor& LineEditor::of(EditLine* editor) {
    void* self = nullptr;
    el_get(editor, EL_CLIENTDATA, &self);
    return *static_cast<LineEditor*>(self);
}

std::optional<std::string> LineEditor::read_line(std::string prompt) {
    prompt_ = std::move(prompt);
    // The terminal may have changed its size since the last line.
    el_resize(editor_);
    int length = 0;
    const char* line = el_gets(editor_, &length);
    // A line that a signal cut short is not to be run.
    if (!line || !std::string_view(line).ends_with('\n')) {
        std::fputc('\n', screen_);
        return std::nullopt;
    }
    return std::string(line, std::string_view(line).size() - 1);
}

std::optional<std::string> LineEditor::read_secret(std::string prompt) {
    termios usual{};
    tcgetattr(STDIN_FILENO, &usual);
    termios silent = usual;
    // Nothing but the echo is switched off; the terminal's other settings stay as they were.
    silent.c_lflag &= ~ECHO;
    tcsetattr(STDIN_FILENO, TCSANOW, &silent);
    prompt_ = std::move(prompt);
    std::fputs(prompt_.c_str(), screen_);
    std::fflush(screen_);

    is_secret_ = true;
    std::string secret;
    std::optional<char> byte;
    while ((byte = read_byte()) && *byte != '\n' && *byte != '\r') secret += *byte;
    is_secret_ = false;

    // Reached on every way out of the loop, so the echo also returns after a signal or a tick that
    // gave up.
    tcsetattr(STDIN_FILENO, TCSANOW, &usual);
    std::fputc('\n', screen_);
    // An empty byte means that reading was cut short. A bare Enter gives an empty secret instead.
    return byte ? std::optional(secret) : std::nullopt;
}

void LineEditor::remember(const std::string& line) {
    HistEvent event;
    history(history_, &event, H_ENTER, line.c_str());
}

void LineEditor::write_above(const std::function<void()>& write) {
    const LineInfoW* line = el_wline(editor_);
    // The cursor's distance from the start of the prompt. With 2 characters of prompt, 90 typed
    // and 80 columns, 92 / 80 moves the cursor up 1 row.
    const long column = std::ssize(prompt_) + (is_secret_ ? 0 : line->cursor - line->buffer);
    winsize size{};
    ioctl(terminal_, TIOCGWINSZ, &size);
    // A width of 0 means the size is unknown, and the cursor stays in its row.
    for (long rows = size.ws_col ? column / size.ws_col : 0; rows > 0; --rows) {
        std::fputs("\x1b[A", screen_);
    }
    std::fputs("\r\x1b[J", screen_);
    // What `write` prints may take another way to the terminal, so the clearing has to be out
    // before it.
    std::fflush(screen_);

    write();
    if (is_secret_) {
        std::fputs(prompt_.c_str(), screen_);
    } else {
        el_set(editor_, EL_REFRESH);
    }
    std::fflush(screen_);
}

std::optional<char> LineEditor::read_byte() {
    using std::chrono::milliseconds;
    while (true) {
        if (Clock::now() >= next_tick_) {
            // A world that fell behind goes on from now, rather than racing to catch up.
            next_tick_ = std::max(next_tick_ + period_, Clock::now());
            if (!tick_()) return std::nullopt;
        }
        // Rounded up, or a rest of less than a millisecond would become 0 and the loop would spin
        // until the tick is due.
        const milliseconds wait = std::chrono::ceil<milliseconds>(next_tick_ - Clock::now());
        switch (signals_.wait_for_input(std::max(int(wait.count()), 0))) {
            case StopSignals::Wake::signal: return std::nullopt;
            // Goes round the loop, where the tick is now due, while the break below leaves just
            // the switch.
            case StopSignals::Wake::timeout: continue;
            case StopSignals::Wake::ready: break;
        }
        char byte = 0;
        return read(STDIN_FILENO, &byte, 1) == 1 ? std::optional(byte) : std::nullopt;
    }
}

std::optional<wchar_t> LineEditor::read_character() {
    constexpr auto INVALID = std::size_t(-1), INCOMPLETE = std::size_t(-2);
    // Holds the bytes of an unfinished character between calls: the first byte of a two-byte
    // letter is incomplete, and the second completes it.
    std::mbstate_t state{};
    while (const std::optional<char> byte = read_byte()) {
        wchar_t character = 0;
        const std::size_t outcome = std::mbrtowc(&character, &*byte, 1, &state);
        if (outcome == INVALID) {
            // After an invalid byte the state is undefined, so decoding starts afresh and that
            // byte is dropped.
            state = {};
        } else if (outcome != INCOMPLETE) {
            return character;
        }
    }
    return std::nullopt;
}

}  // namespace tesselund::console
