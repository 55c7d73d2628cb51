#include "tesselund/host/services/journal.h"

#include <fcntl.h>
#include <sys/stat.h>
#include <unistd.h>

#include <algorithm>
#include <cerrno>
#include <ctime>
#include <optional>
#include <system_error>

namespace tesselund::host {
namespace {

constexpr unsigned char FIRST_C1 = 0x80, LAST_C1 = 0x9F;

struct Character {
    char32_t code;
    std::size_t length;
};

// The well-formed sequences of UTF-8. The range of the second byte is what rules out overlong
// forms, surrogates and anything past U+10FFFF.
struct Form {
    unsigned char first_lead, last_lead, low, high;
    std::size_t length;
};
constexpr Form UTF8_FORMS[] = {
    {0xC2, 0xDF, 0x80, 0xBF, 2}, {0xE0, 0xE0, 0xA0, 0xBF, 3}, {0xE1, 0xEC, 0x80, 0xBF, 3},
    {0xED, 0xED, 0x80, 0x9F, 3}, {0xEE, 0xEF, 0x80, 0xBF, 3}, {0xF0, 0xF0, 0x90, 0xBF, 4},
    {0xF1, 0xF3, 0x80, 0xBF, 4}, {0xF4, 0xF4, 0x80, 0x8F, 4},
};

// The character whose UTF-8 sequence begins there, or nothing when no valid one does.
std::optional<Character> decode(std::string_view text, std::size_t at) {
    const auto byte = [&](std::size_t i) { return (unsigned char)(text[i]); };
    if (byte(at) < 0x80) return Character{byte(at), 1};
    for (const Form& form : UTF8_FORMS) {
        if (byte(at) < form.first_lead || byte(at) > form.last_lead) continue;
        if (at + form.length > text.size()) return std::nullopt;
        if (byte(at + 1) < form.low || byte(at + 1) > form.high) return std::nullopt;
        char32_t code = byte(at) & (0x7F >> form.length);
        for (std::size_t next = at + 1; next < at + form.length; ++next) {
            if ((byte(next) & 0xC0) != 0x80) return std::nullopt;
            code = code << 6 | (byte(next) & 0x3F);
        }
        return Character{code, form.length};
    }
    return std::nullopt;
}

// The separators of lines and paragraphs, which some readers take for a line break, and the
// controls of direction, which make a viewer show the rest of a line reversed.
bool is_written_as_code(char32_t code) {
    return (code >= 0x2028 && code <= 0x202E) || (code >= 0x2066 && code <= 0x2069);
}

std::string code_escape(char32_t code) {
    constexpr std::string_view DIGITS = "0123456789abcdef";
    std::string escape = "\\u";
    for (int shift = 12; shift >= 0; shift -= 4) escape += DIGITS[code >> shift & 0xF];
    return escape;
}

// A player's text must not be able to begin a line of its own, for any reader, nor pass for an
// escape: a typed backslash is doubled.
std::string escape_for_log(std::string_view line) {
    const std::string plain = escape_controls(replace_all(line, "\\", "\\\\"));
    std::string text;
    text.reserve(plain.size());
    for (std::size_t at = 0; at < plain.size();) {
        // Most of a line is plain ASCII, which goes over whole.
        const std::size_t ascii_end =
            std::find_if(plain.begin() + at, plain.end(), [](char c) { return c & 0x80; }) -
            plain.begin();
        text.append(plain, at, ascii_end - at);
        if ((at = ascii_end) == plain.size()) break;

        const std::optional<Character> character = decode(plain, at);
        const auto byte = (unsigned char)(plain[at]);
        if (character && is_written_as_code(character->code)) {
            text += code_escape(character->code);
        } else if (character) {
            text += std::string_view(plain).substr(at, character->length);
        } else if (byte >= FIRST_C1 && byte <= LAST_C1) {
            // A byte that is no UTF-8 is a control of the second block to a reader of Latin-1.
            text += concat("\\", int(byte));
        } else {
            text += char(byte);
        }
        at += character ? character->length : 1;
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
