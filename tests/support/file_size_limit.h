// While it lives, no file of this process grows past a number of bytes: a write beyond fails as it
// would on a full disk.
#pragma once

#include <sys/resource.h>

#include <csignal>

namespace tesselund::testing {

class FileSizeLimit {
public:
    explicit FileSizeLimit(rlim_t bytes) {
        getrlimit(RLIMIT_FSIZE, &old_);
        rlimit limit = old_;
        limit.rlim_cur = bytes;
        setrlimit(RLIMIT_FSIZE, &limit);
        old_handler_ = std::signal(SIGXFSZ, SIG_IGN);
    }
    FileSizeLimit(const FileSizeLimit&) = delete;
    ~FileSizeLimit() {
        setrlimit(RLIMIT_FSIZE, &old_);
        std::signal(SIGXFSZ, old_handler_);
    }

private:
    rlimit old_ = {};
    void (*old_handler_)(int) = SIG_DFL;
};

}  // namespace tesselund::testing
