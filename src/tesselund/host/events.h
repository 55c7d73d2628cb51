// All that leaves this host in place of a screen, a loudspeaker and a network.
#pragma once

#include <optional>
#include <string>
#include <variant>

#include "tesselund/platform/server.h"
#include "tesselund/platform/services.h"

namespace tesselund::host {

struct ChatEvent {
    std::string to, text;
};

struct LogEvent {
    LogLevel level;
    std::string text;
};

struct ConsoleEvent {
    std::string text;
};

// The menu's forms have "" for both `to` and `name`.
struct FormEvent {
    std::string to, name, text;
};

struct SoundEvent {
    std::string name;
    // Where it plays, or where its object stood.
    std::optional<Position> pos;
    double gain = 1, max_hear_distance = 32;
    bool loop = false;
    SoundHandle handle{};
};

struct SoundStopEvent {
    SoundHandle handle;
};

// A single particle is a spawner of one. The texts of `spawner` are empty: they stand beside it.
struct ParticlesEvent {
    std::string texture, playername;
    ParticleSpawner spawner;
};

using Event = std::variant<ChatEvent, LogEvent, ConsoleEvent, FormEvent, SoundEvent, SoundStopEvent,
                           ParticlesEvent>;

}  // namespace tesselund::host
