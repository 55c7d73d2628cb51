/*
 * Starts the built program as a child process with pipes on its standard input and output, and
 * trades lines with it. A line goes out through `send`, and `read_line` cuts the next one off the
 * bytes buffered so far. Lines are read in the order they arrive, so the answer to a bare `send`
 * is still waiting when the next `run` reads. Both `finish` and `kill` end in `wait`, which sets
 * `pid_` to -1 and so tells the destructor that no child is left to kill.
 */
#include "tests/play/support/running_program.h"

#include <fcntl.h>
#include <poll.h>
#include <signal.h>
#include <sys/wait.h>
#include <unistd.h>

#include <fstream>
#include <sstream>
#include <stdexcept>

namespace tesselund::testing {
namespace {

// Longer than any one line should take, even under the sanitizers on a busy machine.
constexpr int SILENCE_MS = 300'000;

// The -1 left behind makes a second call do nothing: `finish` closes the input, and `wait` then
// asks for it again.
void close_if_open(int& descriptor) {
    if (descriptor >= 0) ::close(descriptor);
    descriptor = -1;
}

}  // namespace

RunningProgram::RunningProgram(const std::filesystem::path& folder,
                               std::vector<std::string> options)
    : folder_(folder) {
    options.insert(options.begin(), {TESSELUND_PROGRAM, "--user-dir", "user", "--json"});
    int to_child[2], from_child[2];
    // Without O_CLOEXEC the program would inherit the write end of its own input and never see
    // that input end. The copies that `dup2` makes lack the flag and so survive `execv`.
    if (::pipe2(to_child, O_CLOEXEC) != 0 || ::pipe2(from_child, O_CLOEXEC) != 0) {
        throw std::runtime_error("no pipe");
    }
    const std::string err = (folder / "err").string();
    pid_ = ::fork();
    if (pid_ == 0) {
        std::vector<char*> argv;
        for (std::string& option : options) argv.push_back(option.data());
        argv.push_back(nullptr);
        // Opened before `chdir`, since a relative `err` counts from the parent's working
        // directory.
        const int log = ::open(err.c_str(), O_WRONLY | O_CREAT | O_TRUNC, 0644);
        if (::chdir(folder.c_str()) != 0 || log < 0 || ::dup2(to_child[0], 0) < 0 ||
            ::dup2(from_child[1], 1) < 0 || ::dup2(log, 2) < 0) {
            ::_exit(127);
        }
        ::execv(argv[0], argv.data());
        ::_exit(127);
    }
    ::close(to_child[0]);
    ::close(from_child[1]);
    input_ = to_child[1];
    output_ = from_child[0];
    ::signal(SIGPIPE, SIG_IGN);
    started_ = JsonValue::parse(read_line());
}

RunningProgram::~RunningProgram() {
    if (pid_ > 0) kill();
    close_if_open(output_);
}

void RunningProgram::send(const std::string& line) {
    const std::string text = line + "\n";
    for (std::size_t done = 0; done < text.size();) {
        const ssize_t written = ::write(input_, text.data() + done, text.size() - done);
        if (written <= 0) throw std::runtime_error("the program has stopped reading");
        done += written;
    }
}

JsonValue RunningProgram::run(const std::string& line) {
    send(line);
    try {
        return JsonValue::parse(read_line());
    } catch (const std::exception& error) {
        // A log of 10,000 bytes is quoted from byte 6,000 on, one of up to 4,000 whole.
        throw std::runtime_error(line + ": " + error.what() + "\nThe log ends:\n" +
                                 log().substr(log().size() > 4000 ? log().size() - 4000 : 0));
    }
}

std::string RunningProgram::read_line() {
    for (;;) {
        // One read can bring several lines: from "a\nb\n" this returns "a" and leaves "b\n" for
        // the next call, which then needs no `poll`.
        if (const auto end = buffered_.find('\n'); end != std::string::npos) {
            std::string line = buffered_.substr(0, end);
            buffered_.erase(0, end + 1);
            return line;
        }
        pollfd ready{.fd = output_, .events = POLLIN, .revents = 0};
        // The limit holds for a single wait, so it starts afresh after each chunk that arrives.
        if (::poll(&ready, 1, SILENCE_MS) <= 0) throw std::runtime_error("no answer in time");
        char chunk[65536];
        const ssize_t got = ::read(output_, chunk, sizeof chunk);
        if (got <= 0) throw std::runtime_error("the program ended");
        buffered_.append(chunk, got);
    }
}

int RunningProgram::wait() {
    int status = 0;
    while (::waitpid(pid_, &status, 0) < 0 && errno == EINTR) {
    }
    pid_ = -1;
    close_if_open(input_);
    return WIFEXITED(status) ? WEXITSTATUS(status) : -1;
}

int RunningProgram::finish() {
    close_if_open(input_);
    // What is left on standard output would otherwise block the program's last writes.
    char chunk[65536];
    while (::read(output_, chunk, sizeof chunk) > 0) {
    }
    return wait();
}

void RunningProgram::kill() {
    ::kill(pid_, SIGKILL);
    wait();
}

std::string RunningProgram::log() const {
    std::ifstream file(folder_ / "err");
    std::stringstream text;
    text << file.rdbuf();
    return text.str();
}

std::vector<std::string> RunningProgram::errors() const {
    std::vector<std::string> found;
    std::istringstream lines(log());
    for (std::string line; std::getline(lines, line);) {
        if (line.starts_with("error: ") || line.find("ERROR") != std::string::npos ||
            line.find("runtime error") != std::string::npos) {
            found.push_back(line);
        }
    }
    return found;
}

}  // namespace tesselund::testing
