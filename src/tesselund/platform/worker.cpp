/*
 * Installs the function that turns a serialised parameter into a serialised result, running the
 * job in between.
 */
#include "tesselund/platform/worker.h"

#include "tesselund/platform/serialize.h"

namespace tesselund {

void load_worker(WorkerEnvironment& worker) {
    // The function keeps a reference to the worker, which must therefore outlive it and stay at
    // its address.
    worker.job_processor = [&worker](const WorkerEnvironment::Job& job,
                                     std::string_view parameter) {
        try {
            return serialize(job(deserialize(parameter)));
        } catch (const std::exception& error) {
            worker.log.error("A background job failed: ", error.what());
            return serialize({});
        }
    };
}

}  // namespace tesselund
