// A new, empty folder that goes with all it holds. It lies in memory where the system offers that.
#pragma once

#include <filesystem>

namespace tesselund::testing {

class ScratchFolder {
public:
    ScratchFolder();
    ScratchFolder(const ScratchFolder&) = delete;
    ~ScratchFolder();

    const std::filesystem::path& path() const { return path_; }

private:
    std::filesystem::path path_;
};

}  // namespace tesselund::testing
