// The background worker of a game: an environment of its own, with services of its own, that the
// start-up opens in mode "async". Its jobs run in the server step, one after the other, so a run
// repeats.
#pragma once

#include <deque>

#include "tesselund/host/services/journal.h"
#include "tesselund/host/services/settings_file.h"
#include "tesselund/host/services/worldless.h"
#include "tesselund/platform/core.h"

namespace tesselund::host {

class Worker : public Background {
public:
    Worker(Core& core, Journal& journal, SettingsFile& settings, std::optional<std::uint64_t> seed);

    WorkerEnvironment& environment() { return environment_; }

    // Raises an error while the worker has not been started.
    void handle_async(WorkerEnvironment::Job job, const Value& parameter,
                      std::function<void(const Value& result)> done) override;
    // Runs the jobs asked for before, and hands each result to the game.
    void step();

private:
    struct Request {
        WorkerEnvironment::Job job;
        std::string parameter;
        std::function<void(const Value&)> done;
        std::string mod_origin;
    };

    Core& core_;
    WorldlessServices services_;
    WorkerEnvironment environment_;
    std::deque<Request> requests_;
};

}  // namespace tesselund::host
