/*
 * Writes to standard output and error only when the descriptor has room, so that a stop signal can
 * end a wait. The C++ streams gather text in a Stream until they are flushed, while the C files
 * pass theirs to the same Stream's `send` at once. Both Streams share one Patience, and with it
 * one deadline. A Stream that was closed or given up never opens again, and what is sent to it
 * later is dropped.
 */
#include "console/output.h"

#include <fcntl.h>
#include <poll.h>
#include <unistd.h>

#include <algorithm>
#include <cerrno>
#include <climits>
#include <system_error>

#include "tesselund/platform/text.h"

namespace tesselund::console {

void hold_closed_standard_streams() {
    // The rising order matters: with 0 and 2 closed, 0 is filled first, and the next `open` then
    // yields 2.
    for (const int stream : {STDIN_FILENO, STDOUT_FILENO, STDERR_FILENO}) {
        if (fcntl(stream, F_GETFD) >= 0 || errno != EBADF) continue;
        // The lowest free number, which is this one, since those below are open by now.
        open("/dev/null", O_RDWR);
    }
}

// The members are built in their declared order: the Streams refer to `patience_`, and the
// ostreams and files to the Streams.
Output::Output(const StopSignals& signals)
    : patience_{signals, std::nullopt},
      out_(patience_, STDOUT_FILENO),
      log_(patience_, STDERR_FILENO),
      out_stream_(&out_),
      log_stream_(&log_),
      out_file_(open_file(out_, stdout)),
      log_file_(open_file(log_, stderr)) {
    log_stream_.setf(std::ios::unitbuf);
}

Output::~Output() {
    // Text not yet flushed goes out while `out_` still exists.
    out_stream_.flush();
    for (std::FILE* file : {out_file_, log_file_}) {
        if (file != stdout && file != stderr) std::fclose(file);
    }
}

std::FILE* Output::open_file(Stream& stream, std::FILE* system) {
    const cookie_io_functions_t calls = {
        .read = nullptr,
        .write = [](void* cookie, const char* bytes, std::size_t count) -> ssize_t {
            return static_cast<Stream*>(cookie)->send({bytes, count}) ? ssize_t(count) : -1;
        },
        .seek = nullptr,
        .close = nullptr,
    };
    std::FILE* file = fopencookie(&stream, "w", calls);
    // Should no file be made, the plain stdout or stderr serves instead; the destructor must not
    // close it.
    if (!file) return system;
    // Unbuffered, C's output overtakes text that the C++ stream still holds for the same
    // descriptor.
    std::setvbuf(file, nullptr, _IONBF, 0);
    return file;
}

std::optional<std::string> Output::out_failure() const {
    if (out_.state() != Stream::State::closed) return std::nullopt;
    if (out_.failure() == EPIPE) return "standard output is closed";
    return concat("standard output cannot be written: ",
                  std::generic_category().message(out_.failure()));
}

// A pipe or socket that has room at all takes PIPE_BUF bytes at once, so a write of no more
// never waits.
bool Output::Stream::send(std::string_view bytes) {
    while (state_ == State::open && !bytes.empty()) {
        if (!wait_for_room()) {
            state_ = State::given_up;
            break;
        }
        // With a PIPE_BUF of 4096, 10000 bytes go out as 4096, 4096 and 1808, with a wait for room
        // before each.
        const ssize_t written =
            ::write(descriptor_, bytes.data(), std::min(bytes.size(), std::size_t(PIPE_BUF)));
        if (written > 0) {
            bytes.remove_prefix(written);
        } else if (written == 0 || (errno != EINTR && errno != EAGAIN)) {
            // EINTR and EAGAIN do not get here: they leave `bytes` as it was, and the loop waits
            // again. A write of 0 bytes sets no errno, so EPIPE is recorded for it.
            state_ = State::closed;
            failure_ = written == 0 ? EPIPE : errno;
        }
    }
    return state_ == State::open;
}

bool Output::Stream::wait_for_room() {
    using std::chrono::milliseconds;
    const StopSignals& signals = patience_.signals;
    for (;;) {
        const int noticed = signals.count();
        // After a second, what a reader takes at once still goes, as after the grace.
        int wait = noticed > 1 ? 0 : -1;
        if (noticed == 1) {
            // Set once for both streams: if standard output uses up 1500 of the 2000 ms, a log
            // that waits right after it has 500 left.
            if (!patience_.until) patience_.until = Clock::now() + STOP_GRACE;
            // Rounded up, so that 0.4 ms left still waits 1 ms. Past the deadline the difference
            // is negative and must become 0, because -1 means waiting without limit.
            const auto left = std::chrono::ceil<milliseconds>(*patience_.until - Clock::now());
            wait = int(std::max(left, milliseconds(0)).count());
        }
        switch (signals.wait_for(descriptor_, POLLOUT, wait, noticed)) {
            case StopSignals::Wake::ready: return true;
            case StopSignals::Wake::timeout: return false;
            // The first starts the grace, and the second ends it.
            case StopSignals::Wake::signal: continue;
        }
    }
}

Output::Stream::int_type Output::Stream::overflow(int_type byte) {
    if (!traits_type::eq_int_type(byte, traits_type::eof())) pending_ += char(byte);
    return traits_type::not_eof(byte);
}

std::streamsize Output::Stream::xsputn(const char* bytes, std::streamsize count) {
    pending_.append(bytes, count);
    return count;
}

int Output::Stream::sync() {
    const bool is_sent = send(pending_);
    // Cleared even after a failure, or text that cannot go out would pile up. The -1 sets the
    // ostream's badbit, by which Screen::is_read notices the end.
    pending_.clear();
    return is_sent ? 0 : -1;
}

}  // namespace tesselund::console
