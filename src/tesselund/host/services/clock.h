// The system's clocks, or made-up ones with which a run repeats.
#pragma once

#include <cstdint>
#include <optional>

#include "tesselund/platform/services.h"

namespace tesselund::host {

class HostClock : public Clock {
public:
    // With a start, the clocks are made up: they show that many seconds plus the game's time.
    explicit HostClock(std::optional<std::uint64_t> start = {}) : start_(start) {}

    std::int64_t now() const override;
    double cpu_seconds() const override;
    void follow(double game_seconds) { game_seconds_ = game_seconds; }

private:
    std::optional<std::uint64_t> start_;
    double game_seconds_ = 0;
};

}  // namespace tesselund::host
