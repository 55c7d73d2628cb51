// Lines from a terminal, with editing and a history, while the world runs on.
#pragma once

#include <histedit.h>

#include <chrono>
#include <cstdio>
#include <functional>
#include <optional>
#include <string>

#include "console/signals.h"

namespace tesselund::console {

class LineEditor {
public:
    // Called once for every period that passes while a line is typed. False gives up the line.
    using Tick = std::function<bool()>;

    // `screen` shows the line being typed on `terminal`, the system's own stream of it, which the
    // editor asks what it is; `errors` shows what goes wrong in editing.
    LineEditor(const StopSignals& signals, std::FILE* terminal, std::FILE* screen,
               std::FILE* errors, std::chrono::milliseconds period, Tick tick);
    LineEditor(const LineEditor&) = delete;
    ~LineEditor();

    // Both give nothing at the end of the input, and once a signal has arrived.
    std::optional<std::string> read_line(std::string prompt);
    // What is typed is not shown.
    std::optional<std::string> read_secret(std::string prompt);

    // The history lives in memory only.
    void remember(const std::string& line);
    // For a tick: takes the line being typed off the screen while `write` runs.
    void write_above(const std::function<void()>& write);

private:
    using Clock = std::chrono::steady_clock;

    static LineEditor& of(EditLine* editor);
    std::optional<char> read_byte();
    std::optional<wchar_t> read_character();

    const StopSignals& signals_;
    int terminal_;
    std::FILE* screen_;
    std::chrono::milliseconds period_;
    Tick tick_;
    Clock::time_point next_tick_ = Clock::now();
    std::string prompt_;
    bool is_secret_ = false;
    History* history_;
    EditLine* editor_;
};

}  // namespace tesselund::console
