// The signals that ask the program to end, as something to wait for beside the input.
#pragma once

namespace tesselund::console {

// From its construction on, SIGINT, SIGTERM and SIGHUP no longer end the process: they wait to be
// noticed, so that the world is saved first.
class StopSignals {
public:
    StopSignals();
    StopSignals(const StopSignals&) = delete;
    ~StopSignals();

    bool has_arrived() const;

    enum class Wake { input, timeout, signal };
    // Waits for standard input, without a limit when `milliseconds` is negative.
    Wake wait_for_input(int milliseconds) const;

private:
    int descriptor_;
};

}  // namespace tesselund::console
