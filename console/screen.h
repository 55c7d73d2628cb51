// Writes a session's answers: as JSON lines or for a reader, and the log beside them.
#pragma once

#include <ostream>

#include "console/session.h"

namespace tesselund::console {

class Screen {
public:
    Screen(Session& session, bool json, std::ostream& out, std::ostream& log)
        : session_(session), json_(json), out_(out), log_(log) {}

    void show(const Answer& answer);
    void show_log(const Answer& answer);

    // Whether a reader would see anything of it. Sounds and particles are left out for them.
    static bool has_text(const Answer& answer);
    // False once nobody takes the output any more.
    bool is_read() const { return out_.good(); }

private:
    void show_event(const host::Event& event);
    void write(std::string_view text);

    Session& session_;
    bool json_;
    std::ostream &out_, &log_;
};

}  // namespace tesselund::console
