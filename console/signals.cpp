/*
 * Turns the stop signals into a descriptor that can be polled beside the input and output. The
 * constructor blocks them and opens it; count, cause and wait_for first drain it into count_ and
 * first_, so what they tell is up to date.
 */
#include "console/signals.h"

#include <poll.h>
#include <sys/signalfd.h>
#include <unistd.h>

#include <cerrno>
#include <csignal>
#include <iterator>
#include <system_error>

namespace tesselund::console {
namespace {

struct Named {
    int number;
    const char* name;
};
constexpr Named STOPS[] = {{SIGINT, "SIGINT"}, {SIGTERM, "SIGTERM"}, {SIGHUP, "SIGHUP"}};

}  // namespace

StopSignals::StopSignals() {
    sigset_t signals;
    sigemptyset(&signals);
    for (const Named& stop : STOPS) sigaddset(&signals, stop.number);
    // Blocking comes first, since a signal that is not blocked would still end the process instead
    // of waiting to be read.
    sigprocmask(SIG_BLOCK, &signals, nullptr);
    // Without SFD_NONBLOCK, the reading loop in take_arrived would hang once no signal is left.
    descriptor_ = signalfd(-1, &signals, SFD_CLOEXEC | SFD_NONBLOCK);
    if (descriptor_ < 0) throw std::system_error(errno, std::generic_category(), "signalfd");
}

StopSignals::~StopSignals() {
    close(descriptor_);
}

// A signal that is only pending would be counted once however often it came, so each is taken.
void StopSignals::take_arrived() const {
    signalfd_siginfo arrived = {};
    while (read(descriptor_, &arrived, sizeof arrived) == sizeof arrived) {
        if (count_++ == 0) first_ = int(arrived.ssi_signo);
    }
}

int StopSignals::count() const {
    take_arrived();
    return count_;
}

std::optional<std::string> StopSignals::cause() const {
    if (!has_arrived()) return std::nullopt;
    for (const Named& stop : STOPS) {
        if (stop.number == first_) return std::string("the signal ") + stop.name;
    }
    return "a signal";
}

StopSignals::Wake StopSignals::wait_for(int descriptor, short events, int milliseconds,
                                        int noticed) const {
    // Signals are counted before each poll, so one that came earlier is noticed at once. With
    // noticed = 1, the first signal no longer ends the wait but a second does.
    while (count() <= noticed) {
        pollfd sources[] = {{descriptor_, POLLIN, 0}, {descriptor, events, 0}};
        const int woken = poll(sources, std::size(sources), milliseconds);
        if (woken == 0) return Wake::timeout;
        if (woken < 0 && errno != EINTR) return Wake::ready;  // What the descriptor does tells.
        if (sources[1].revents) return Wake::ready;
    }
    return Wake::signal;
}

StopSignals::Wake StopSignals::wait_for_input(int milliseconds) const {
    return wait_for(STDIN_FILENO, POLLIN, milliseconds);
}

}  // namespace tesselund::console
