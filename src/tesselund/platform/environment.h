// What the game, the main menu and a worker have in common. No two share any state.
#pragma once

#include <string>

#include "tesselund/platform/error.h"
#include "tesselund/platform/random.h"
#include "tesselund/platform/services.h"

namespace tesselund {

struct SharedServices {
    Log& log;
    Settings& settings;
    Clock& clock;
    KeyValueStore& key_value_store;
    Json& json;
};

struct Environment : SharedServices {
    explicit Environment(const SharedServices& services) : SharedServices(services) {}
    Environment(const Environment&) = delete;
    virtual ~Environment() = default;

    // The values joined by tabs: as a console line, and as a log line at the default level.
    void print(const auto&... values) { log.print(join(Texts{to_text(values)...}, "\t")); }
    void debug(const auto&... values) {
        log.write(LogLevel::none, join(Texts{to_text(values)...}, "\t"));
    }

    // The start-up seeds it.
    Random random;
};

}  // namespace tesselund
