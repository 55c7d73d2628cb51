// Standard output and error, written so that the program never waits for good to be read.
//
// Until a stop signal comes, a reader that takes nothing (a pager showing one screen) is waited
// for as long as it likes. After one, the readers of both are given a little while, all told, to
// take the rest, and then a stream that is still full is given up; a second signal ends the wait at
// once. So the world is saved and the program ends whoever holds its output.
#pragma once

#include <chrono>
#include <cstdio>
#include <optional>
#include <ostream>
#include <streambuf>
#include <string>

#include "console/signals.h"

namespace tesselund::console {

// A standard stream that was closed when the program began reads and takes nothing, as /dev/null
// does. Otherwise the next descriptor opened would take its number, and its input or output.
void hold_closed_standard_streams();

class Output {
public:
    // How long the output is waited for, all told, once a stop has come.
    static constexpr std::chrono::milliseconds STOP_GRACE{2000};

    explicit Output(const StopSignals& signals);
    Output(const Output&) = delete;
    ~Output();

    // Standard output; it is flushed by `std::endl` and `std::flush`.
    std::ostream& out() { return out_stream_; }
    // Standard error, flushed at each write.
    std::ostream& log() { return log_stream_; }
    // The same streams for C's functions, written in the same way: a terminal that was told to
    // stop showing is waited for as another reader is.
    std::FILE* out_file() { return out_file_; }
    std::FILE* log_file() { return log_file_; }

    // Why standard output takes nothing more, in the log's words: its reader has closed it, or a
    // write failed. Nothing while it takes what is written, or was given up after a stop.
    std::optional<std::string> out_failure() const;

private:
    using Clock = std::chrono::steady_clock;

    // When the waiting ends, from the first wait after a stop on.
    struct Patience {
        const StopSignals& signals;
        std::optional<Clock::time_point> until;
    };

    class Stream : public std::streambuf {
    public:
        enum class State { open, closed, given_up };

        Stream(Patience& patience, int descriptor) : patience_(patience), descriptor_(descriptor) {}

        State state() const { return state_; }
        // What made it closed.
        int failure() const { return failure_; }
        // False once the stream is closed or given up: then nothing more goes out.
        bool send(std::string_view bytes);

    protected:
        int_type overflow(int_type byte) override;
        std::streamsize xsputn(const char* bytes, std::streamsize count) override;
        int sync() override;

    private:
        bool wait_for_room();

        Patience& patience_;
        int descriptor_;
        State state_ = State::open;
        int failure_ = 0;
        std::string pending_;
    };

    static std::FILE* open_file(Stream& stream, std::FILE* system);

    Patience patience_;
    Stream out_, log_;
    std::ostream out_stream_, log_stream_;
    std::FILE *out_file_, *log_file_;
};

}  // namespace tesselund::console
