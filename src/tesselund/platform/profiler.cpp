/*
 * Adds up the calls and processor seconds of each chat command, then logs one line per command,
 * sorted by name, at the shutdown.
 */
#include "tesselund/platform/profiler.h"

#include "tesselund/platform/core.h"

namespace tesselund {

void Profiler::init_chatcommand() {
    // The hook shares ownership, so a shared_ptr must already hold the profiler when this is
    // called.
    core_.hooks.on_shutdown.add([self = shared_from_this()] {
        for (const auto& [name, total] : self->commands_) {
            self->core_.log.action("profiler: /", name, " calls=", total.calls,
                                   " time=", number_to_fixed(total.seconds * 1000, 3), "ms");
        }
    });
}

void Profiler::time_chatcommand(std::string_view name, const std::function<void()>& run) {
    const double start = core_.clock.cpu_seconds();
    run();
    Total& total = commands_[std::string(name)];
    ++total.calls;
    total.seconds += core_.clock.cpu_seconds() - start;
}

}  // namespace tesselund
