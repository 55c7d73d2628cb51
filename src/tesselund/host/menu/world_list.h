// The worlds in the user's folder. They count from 1, in the order of the last scan.
#pragma once

#include <filesystem>
#include <vector>

#include "tesselund/host/storage/world_folder.h"
#include "tesselund/platform/menu.h"

namespace tesselund::host {

// The names in a folder, sorted; none when it can't be read.
Texts list_folder(const std::filesystem::path& path, bool folders_only);

// Whatever can't be done raises an error that is fit to show the user.
class WorldList {
public:
    WorldList(Log& log, std::filesystem::path folder) : log_(log), folder_(std::move(folder)) {}

    // A damaged world is passed over with a warning.
    std::vector<WorldSpec> scan();
    std::filesystem::path path_of(int world) const;
    WorldConfig config_of(int world) const;
    void create(std::string_view name, const WorldConfig& config);
    void remove(int world);

private:
    Log& log_;
    std::filesystem::path folder_;
    std::vector<WorldSpec> worlds_;
};

}  // namespace tesselund::host
