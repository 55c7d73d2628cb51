// The signals that ask the program to end, as something to wait for beside the input.
#pragma once

#include <pthread.h>

#include <thread>

namespace tesselund::console {

// From its construction on, SIGINT, SIGTERM and SIGHUP no longer end the process: they wait to be
// noticed, so that the world is saved first. Once one has arrived, whatever the program waits for
// (such as a reader of its output that reads no more) is cut short, again and again, until
// `let_finish` is called.
class StopSignals {
public:
    StopSignals();
    StopSignals(const StopSignals&) = delete;
    ~StopSignals();

    bool has_arrived() const;

    enum class Wake { input, timeout, signal };
    // Waits for standard input, without a limit when `milliseconds` is negative.
    Wake wait_for_input(int milliseconds) const;

    // What follows, the last save, is left to run undisturbed: no nudge comes after it returns.
    void let_finish();

private:
    void watch(pthread_t program) const;

    int descriptor_;
    // Readable once the watcher is to stop.
    int finished_;
    std::thread watcher_;
};

}  // namespace tesselund::console
