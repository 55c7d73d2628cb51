// The built program in a process of its own, fed one line at a time through a pipe, as a script
// would feed it. Its log goes to the file "err" in its folder, anew for each run.
//
//     RunningProgram game(folder, {"--world", "w", "--json", "--seed", "1"});
//     JsonValue answer = game.run("player");
//     game.kill();
#pragma once

#include <nlohmann/json.hpp>
#include <sys/types.h>

#include <filesystem>
#include <string>
#include <vector>

namespace tesselund::testing {

using JsonValue = nlohmann::json;

class RunningProgram {
public:
    // Starts it in that folder with `--user-dir user`, `--json` and the options, and reads the
    // line that the start gives.
    RunningProgram(const std::filesystem::path& folder, std::vector<std::string> options);
    RunningProgram(const RunningProgram&) = delete;
    ~RunningProgram();

    // The answer to the line. Raises an error when the program ends or says nothing for a while.
    JsonValue run(const std::string& line);
    const JsonValue& started() const { return started_; }
    // Sends the line and does not wait for its answer.
    void send(const std::string& line);
    // Ends the input and waits: the exit status, or -1 for a signal.
    int finish();
    // SIGKILL, at once.
    void kill();
    // For a signal sent from elsewhere, until `kill` or `finish` has been called.
    pid_t pid() const { return pid_; }

    // The log lines on standard error that are "error" lines, so far.
    std::vector<std::string> errors() const;
    std::string log() const;

private:
    std::string read_line();
    int wait();

    std::filesystem::path folder_;
    pid_t pid_ = -1;
    int input_ = -1, output_ = -1;
    std::string buffered_;
    JsonValue started_;
};

}  // namespace tesselund::testing
