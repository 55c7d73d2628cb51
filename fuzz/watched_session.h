// A console session in an empty world of its own, whose every answer is searched for a fault that
// the host or the console has caught.
#pragma once

#include <map>
#include <optional>
#include <string>

#include "console/session.h"
#include "tests/support/scratch_folder.h"

namespace tesselund::fuzz {

class WatchedSession {
public:
    // By their paths in the user's folder; the world's is "world".
    using Files = std::map<std::string, std::string>;

    // A start that fails raises an error.
    explicit WatchedSession(const Files& files);

    // Its `step` commands are cut short after a few seconds of game time in all.
    void play(std::string_view script);
    void finish();

    bool is_over() const { return session_->is_over(); }
    Core& core() { return session_->world().engine.core(); }

private:
    void check(const console::Answer& answer);

    testing::ScratchFolder folder_;
    std::optional<console::Session> session_;
    int steps_left_ = 0;
};

}  // namespace tesselund::fuzz
