#include "host/services/journal.h"

#include <ctime>
#include <iomanip>

namespace tesselund::host {

std::string_view name_of(LogLevel level) {
    constexpr std::string_view names[] = {"none", "error", "warning", "action", "info"};
    return names[int(level)];
}

void Journal::write(LogLevel level, std::string_view line) {
    // A player's text must not be able to begin a line of its own.
    std::string text = escape_controls(line);
    const std::string mark = level == LogLevel::none ? "" : concat(name_of(level), ": ");
    if (echo_ && level != LogLevel::info) *echo_ << concat(mark, text, "\n");
    if (file_.is_open()) {
        const std::time_t now = std::time(nullptr);
        std::tm utc{};
        file_.clear();  // The disk may have been full.
        file_ << std::put_time(gmtime_r(&now, &utc), "%F %T ") << mark << text << std::endl;
    }
    emit(LogEvent{level, std::move(text)});
}

void Journal::print(std::string_view line) {
    emit(ConsoleEvent{std::string(line)});
}

void Journal::log_to_file(const std::filesystem::path& path) {
    file_ = path.empty() ? std::ofstream() : std::ofstream(path, std::ios::app);
}

}  // namespace tesselund::host
