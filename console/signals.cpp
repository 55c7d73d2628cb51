#include "console/signals.h"

#include <poll.h>
#include <sys/eventfd.h>
#include <sys/signalfd.h>
#include <unistd.h>

#include <csignal>
#include <system_error>

namespace tesselund::console {
namespace {

// Ignored by default, and by the line editor: it only cuts a waiting system call short.
constexpr int NUDGE = SIGURG;
constexpr int NUDGE_MILLISECONDS = 50;

[[noreturn]] void fail(const char* what) {
    throw std::system_error(errno, std::generic_category(), what);
}

}  // namespace

StopSignals::StopSignals() {
    sigset_t signals;
    sigemptyset(&signals);
    for (const int signal : {SIGINT, SIGTERM, SIGHUP}) sigaddset(&signals, signal);
    sigprocmask(SIG_BLOCK, &signals, nullptr);
    descriptor_ = signalfd(-1, &signals, SFD_CLOEXEC);
    if (descriptor_ < 0) fail("signalfd");
    finished_ = eventfd(0, EFD_CLOEXEC);
    if (finished_ < 0) fail("eventfd");

    // Without SA_RESTART, so that the call it arrives in gives up.
    struct sigaction nudged = {};
    nudged.sa_handler = [](int) {};
    sigemptyset(&nudged.sa_mask);
    sigaction(NUDGE, &nudged, nullptr);
    watcher_ = std::thread(&StopSignals::watch, this, pthread_self());
}

StopSignals::~StopSignals() {
    let_finish();
    close(finished_);
    close(descriptor_);
}

void StopSignals::let_finish() {
    if (!watcher_.joinable()) return;
    const std::uint64_t once = 1;
    // It cannot fail short of a count near 2^64.
    [[maybe_unused]] const ssize_t written = write(finished_, &once, sizeof once);
    // Once it has ended, no nudge can still be on its way.
    watcher_.join();
}

void StopSignals::watch(pthread_t program) const {
    // A nudge from outside the process would otherwise cut the watcher's own waiting short.
    sigset_t nudge;
    sigemptyset(&nudge);
    sigaddset(&nudge, NUDGE);
    pthread_sigmask(SIG_BLOCK, &nudge, nullptr);

    pollfd sources[] = {{finished_, POLLIN, 0}, {descriptor_, POLLIN, 0}};
    while (poll(sources, std::size(sources), -1) < 0) {
    }
    while (!sources[0].revents) {
        if (poll(sources, 1, NUDGE_MILLISECONDS) == 0) pthread_kill(program, NUDGE);
    }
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
