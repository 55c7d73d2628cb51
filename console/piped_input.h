// Lines from a standard input that is no terminal.
#pragma once

#include <optional>
#include <string>

#include "console/signals.h"

namespace tesselund::console {

class PipedInput {
public:
    // Of a line longer than `longest`, only enough is kept to tell that it was.
    PipedInput(const StopSignals& signals, std::size_t longest)
        : signals_(signals), longest_(longest) {}

    // Nothing at the end of the input, and once a signal has arrived.
    std::optional<std::string> read_line();

private:
    void read_more();

    const StopSignals& signals_;
    std::size_t longest_;
    std::string buffer_;
    bool ended_ = false;
};

}  // namespace tesselund::console
