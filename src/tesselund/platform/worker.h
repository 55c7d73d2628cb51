// The environment of a background worker, which takes and gives only serialised values.
#pragma once

#include <functional>
#include <string>
#include <string_view>

#include "tesselund/platform/environment.h"

namespace tesselund {

struct WorkerEnvironment : Environment {
    using Environment::Environment;
    using Job = std::function<Value(const Value& parameter)>;

    // What the host calls for each job. A job that fails is logged and gives nothing.
    std::function<std::string(const Job&, std::string_view serialized_parameter)> job_processor;
};

void load_worker(WorkerEnvironment& worker);

// The game's way to its background worker.
class Background {
public:
    virtual ~Background() = default;

    // Runs the job in the worker's environment, which shares nothing with the game: the parameter
    // and the result cross as serialised text. `done` gets the result in a later server step.
    virtual void handle_async(WorkerEnvironment::Job job, const Value& parameter,
                              std::function<void(const Value& result)> done) = 0;
};

}  // namespace tesselund
