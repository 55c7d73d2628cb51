#include "tesselund/host/worker.h"

#include "tesselund/host/callback.h"
#include "tesselund/platform/serialize.h"

namespace tesselund::host {

Worker::Worker(Core& core, Journal& journal, SettingsFile& settings,
               std::optional<std::uint64_t> seed)
    : core_(core), services_(journal, seed), environment_(services_.with(settings)) {}

void Worker::handle_async(WorkerEnvironment::Job job, const Value& parameter,
                          std::function<void(const Value& result)> done) {
    if (!environment_.job_processor) throw Error("The background worker has not been started.");
    // Its result is reported as the module's that asked for it, if the game named one.
    const std::string& asker = core_.modules.running();
    requests_.push_back(
        {std::move(job), serialize(parameter), std::move(done), asker.empty() ? "??" : asker});
}

void Worker::step() {
    // A job asked for by a result waits for the next step.
    for (std::deque<Request> due = std::exchange(requests_, {}); Request & request : due) {
        const Value result =
            deserialize(environment_.job_processor(request.job, request.parameter));
        run_callback(core_, request.mod_origin, "the result of a background job",
                     [&] { request.done(result); });
    }
}

}  // namespace tesselund::host
