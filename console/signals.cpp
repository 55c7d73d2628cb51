#include "console/signals.h"

#include <poll.h>
#include <sys/signalfd.h>
#include <unistd.h>

#include <csignal>
#include <system_error>

namespace tesselund::console {

StopSignals::StopSignals() {
    sigset_t signals;
    sigemptyset(&signals);
    for (const int signal : {SIGINT, SIGTERM, SIGHUP}) sigaddset(&signals, signal);
    sigprocmask(SIG_BLOCK, &signals, nullptr);
    descriptor_ = signalfd(-1, &signals, SFD_CLOEXEC);
    if (descriptor_ < 0) throw std::system_error(errno, std::generic_category(), "signalfd");
}

StopSignals::~StopSignals() {
    close(descriptor_);
}

bool StopSignals::has_arrived() const {
    pollfd signal = {descriptor_, POLLIN, 0};
    return poll(&signal, 1, 0) > 0;
}

StopSignals::Wake StopSignals::wait_for_input(int milliseconds) const {
    pollfd sources[] = {{descriptor_, POLLIN, 0}, {STDIN_FILENO, POLLIN, 0}};
    if (poll(sources, std::size(sources), milliseconds) <= 0) return Wake::timeout;
    return sources[0].revents ? Wake::signal : Wake::input;
}

}  // namespace tesselund::console
