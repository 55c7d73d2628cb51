// The log, and the list of everything else that happened, for whoever runs the host to take.
#pragma once

#include <filesystem>
#include <ostream>
#include <vector>

#include "tesselund/host/events.h"

namespace tesselund::host {

// "none", "error", "warning", "action" or "info".
std::string_view name_of(LogLevel level);

class Journal : public Log {
public:
    // Log lines but those at "info" also go to `echo`, which is standard error in the program.
    explicit Journal(std::ostream* echo = nullptr) : echo_(echo) {}
    Journal(const Journal&) = delete;
    ~Journal() override;

    void write(LogLevel level, std::string_view line) override;
    void print(std::string_view line) override;
    void emit(Event event) { events_.push_back(std::move(event)); }

    // What happened since the last call. The list grows until it is taken.
    std::vector<Event> take_events() { return std::exchange(events_, {}); }

    // From now on log lines are also appended to that file, with the time; "" ends that. A file
    // that cannot be opened is logged as a warning, and the log goes on without it.
    void log_to_file(const std::filesystem::path& path);

private:
    std::vector<Event> events_;
    std::ostream* echo_;
    int file_ = -1;
};

}  // namespace tesselund::host
