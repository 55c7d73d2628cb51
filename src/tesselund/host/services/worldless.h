// The shared services of an environment that has no world: the main menu, or a worker.
#pragma once

#include "tesselund/host/services/clock.h"
#include "tesselund/host/services/json_codec.h"
#include "tesselund/host/storage/key_values.h"
#include "tesselund/host/storage/world_database.h"
#include "tesselund/platform/environment.h"

namespace tesselund::host {

// Its key-value store lasts as long as it does.
class WorldlessServices {
public:
    explicit WorldlessServices(Log& log, std::optional<std::uint64_t> seed = {})
        : clock_(seed), log_(log) {
        prepare_world_database(database_);
    }

    SharedServices with(Settings& settings) { return {log_, settings, clock_, key_values_, json_}; }

private:
    HostClock clock_;
    JsonCodec json_;
    Log& log_;
    Database database_{":memory:"};
    KeyValues key_values_{database_, log_};
};

}  // namespace tesselund::host
