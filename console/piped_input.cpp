/*
 * Gathers bytes from standard input in a buffer and hands them out line by line, until the input
 * ends or a stop signal comes. `read_line` searches the buffer first and calls `read_more` only
 * while it holds no whole line.
 */
#include "console/piped_input.h"

#include <unistd.h>

#include <cerrno>

namespace tesselund::console {

std::optional<std::string> PipedInput::read_line() {
    while (!signals_.has_arrived()) {
        const std::size_t end = buffer_.find('\n');
        if (end != buffer_.npos) {
            std::string line = buffer_.substr(0, end);
            buffer_.erase(0, end + 1);
            return line;
        }
        // Checked after the search, so that lines still in the buffer are given out once the input
        // has ended.
        if (ended_) break;
        // Two more, because a carriage return at the end does not count.
        if (buffer_.size() > longest_ + 2) buffer_.resize(longest_ + 2);
        read_more();
    }
    return std::nullopt;
}

void PipedInput::read_more() {
    if (signals_.wait_for_input(-1) != StopSignals::Wake::ready) return;
    char bytes[4096];
    const ssize_t count = read(STDIN_FILENO, bytes, sizeof bytes);
    if (count > 0) {
        buffer_.append(bytes, count);
    } else if (count == 0 || (errno != EINTR && errno != EAGAIN)) {
        ended_ = true;
        // A last line without a line end gets one, or `read_line` would never find it.
        if (!buffer_.empty()) buffer_ += '\n';
    }
}

}  // namespace tesselund::console
