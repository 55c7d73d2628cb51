// Lines typed at the console by the server's administrator, chat commands among them.
#include "fuzz/targets.h"
#include "fuzz/watched_session.h"

namespace tesselund::fuzz {
namespace {

// A start costs as much as many inputs, so they share a world for a while. A fault that its input
// does not bring back alone needs something that an earlier one left there.
constexpr int INPUTS_PER_WORLD = 30;

constexpr std::string_view SETTINGS =
    "name = ann\nenable_rollback_recording = true\nenable_tnt = true";
constexpr std::string_view OPENING = R"(join bob
join ann
as ann
respawn
go 8,2,8
set 5,1,5..11,1,11 default:dirt_with_grass)";

class Typist {
public:
    void type(std::string_view lines) {
        if (!session_)
            session_.emplace(WatchedSession::Files{{"tesselund.conf", std::string(SETTINGS)}});
        session_->play(OPENING);
        session_->play(lines);
        if (++inputs_ % INPUTS_PER_WORLD != 0 && !session_->is_over()) return;
        session_->finish();
        session_.reset();
    }

private:
    std::optional<WatchedSession> session_;
    int inputs_ = 0;
};

}  // namespace

Target console_lines() {
    return [typist = std::make_shared<Typist>()](std::string_view lines) { typist->type(lines); };
}

}  // namespace tesselund::fuzz
