#include "tesselund/host/services/journal.h"

#include <fcntl.h>
#include <sys/stat.h>
#include <unistd.h>

#include <cerrno>
#include <ctime>
#include <system_error>

namespace tesselund::host {
namespace {

constexpr unsigned char FIRST_C1 = 0x80, LAST_C1 = 0x9F;

// The bytes of the UTF-8 sequence that begins there, or 0 when none does.
std::size_t sequence_length(std::string_view text, std::size_t at) {
    const auto lead = (unsigned char)(text[at]);
    const std::size_t length = lead < 0x80                    ? 1
                               : lead >= 0xC2 && lead <= 0xDF ? 2
                               : lead >= 0xE0 && lead <= 0xEF ? 3
                               : lead >= 0xF0 && lead <= 0xF4 ? 4
                                                              : 0;
    if (length == 0 || at + length > text.size()) return 0;
    for (std::size_t next = at + 1; next < at + length; ++next) {
        if (((unsigned char)(text[next]) & 0xC0) != 0x80) return 0;
    }
    return length;
}

// A player's text must not be able to begin a line of its own, for any reader, nor pass for an
// escape: a typed backslash is doubled.
std::string escape_for_log(std::string_view line) {
    const std::string plain = escape_controls(replace_all(line, "\\", "\\\\"));
    std::string text;
    for (std::size_t at = 0; at < plain.size();) {
        const std::size_t length = sequence_length(plain, at);
        const std::string_view piece = std::string_view(plain).substr(at, length ? length : 1);
        const auto byte = (unsigned char)(piece.front());
        if (piece == "\u2028" || piece == "\u2029") {
            text += piece == "\u2028" ? "\\u2028" : "\\u2029";
        } else if (length == 0 && byte >= FIRST_C1 && byte <= LAST_C1) {
            // A byte that is no UTF-8 is a control of the second block to a reader of Latin-1.
            text += concat("\\", int(byte));
        } else {
            text += piece;
        }
        at += piece.size();
    }
    return text;
}

std::string time_stamp() {
    const std::time_t now = std::time(nullptr);
    std::tm utc{};
    char stamp[sizeof "2000-01-01 00:00:00 "];
    std::strftime(stamp, sizeof stamp, "%F %T ", gmtime_r(&now, &utc));
    return stamp;
}

}  // namespace

std::string_view name_of(LogLevel level) {
    constexpr std::string_view names[] = {"none", "error", "warning", "action", "info"};
    return names[int(level)];
}

Journal::~Journal() {
    log_to_file("");
}

void Journal::write(LogLevel level, std::string_view line) {
    std::string text = escape_for_log(line);
    const std::string mark = level == LogLevel::none ? "" : concat(name_of(level), ": ");
    if (echo_ && level != LogLevel::info) *echo_ << concat(mark, text, "\n");
    if (file_ >= 0) {
        // One write, so that the line stays whole, made again if a signal cut it short before it
        // began. One that fails, on a full disk, is lost.
        const std::string entry = concat(time_stamp(), mark, text, "\n");
        while (::write(file_, entry.data(), entry.size()) < 0 && errno == EINTR) {
        }
    }
    emit(LogEvent{level, std::move(text)});
}

void Journal::print(std::string_view line) {
    emit(ConsoleEvent{std::string(line)});
}

void Journal::log_to_file(const std::filesystem::path& path) {
    if (file_ >= 0) ::close(file_);
    file_ = -1;
    if (path.empty()) return;
    // It holds private messages. Only a plain file will do, and a pipe under its name is not
    // waited for.
    file_ = ::open(path.c_str(), O_WRONLY | O_APPEND | O_CREAT | O_NONBLOCK | O_NOCTTY | O_CLOEXEC,
                   0600);
    struct stat status = {};
    std::string reason;
    if (file_ < 0 && errno != ENXIO) {
        reason = std::generic_category().message(errno);
    } else if (file_ < 0 || ::fstat(file_, &status) != 0 || !S_ISREG(status.st_mode)) {
        reason = "it is no plain file";
    }
    if (reason.empty()) return;
    if (file_ >= 0) ::close(file_);
    file_ = -1;
    warning(path.string(), " could not be opened for writing (", reason,
            "); the log goes on without it");
}

}  // namespace tesselund::host
