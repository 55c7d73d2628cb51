// Several players doing random console actions with everything that is registered, among saves,
// restarts, crashes and unloaded land. One seed gives one game: the same lines and the same
// answers.
#pragma once

#include <cstdint>
#include <filesystem>
#include <map>
#include <optional>
#include <ostream>
#include <string>

namespace tesselund::testing {

struct RandomPlay {
    std::uint64_t seed = 1;
    long actions = 1000;
    // The world and the user's folder go in here; whatever was there is removed first.
    std::filesystem::path folder;
    // Every line and its answer in JSON, where given.
    std::ostream* transcript = nullptr;
    // Told how far the play has come after each 10,000 actions, where given.
    std::ostream* progress = nullptr;
};

struct PlayReport {
    // A hash of every line and answer.
    std::uint64_t digest = 0;
    long actions = 0;
    // By the command's first word, and "restart", "crash" and "unload".
    std::map<std::string, long> done;
    // Of those registered, how many the players held or spawned, and how many forms they saw.
    int items = 0, items_held = 0, entities = 0, entities_spawned = 0, forms_seen = 0;
    // The "error" lines that the rules call for, and how often they came.
    std::map<std::string, long> accepted_errors;
    // The first fault, with the seed and the lines before it. The play stops there.
    std::optional<std::string> failure;
};

PlayReport play_randomly(const RandomPlay& play);

std::ostream& operator<<(std::ostream& out, const PlayReport& report);

}  // namespace tesselund::testing
