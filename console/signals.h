// The signals that ask the program to end, as something to wait for beside the input and output.
#pragma once

#include <optional>
#include <string>

namespace tesselund::console {

// From its construction on, SIGINT, SIGTERM and SIGHUP no longer end the process: they wait to be
// noticed, so that the world is saved first. They stay so after its end, which the process
// outlives by moments only.
class StopSignals {
public:
    StopSignals();
    StopSignals(const StopSignals&) = delete;
    ~StopSignals();

    // How many have come so far.
    int count() const;
    bool has_arrived() const { return count() > 0; }
    // What the first one was, in the log's words ("the signal SIGTERM").
    std::optional<std::string> cause() const;

    enum class Wake { ready, timeout, signal };
    // Waits for the descriptor to be ready for `events` (as `poll` names them), or for more than
    // `noticed` signals to have come; without a limit when `milliseconds` is negative.
    Wake wait_for(int descriptor, short events, int milliseconds, int noticed = 0) const;
    Wake wait_for_input(int milliseconds) const;

private:
    void take_arrived() const;

    int descriptor_;
    mutable int count_ = 0, first_ = 0;
};

}  // namespace tesselund::console
