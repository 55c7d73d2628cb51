/*
 * Joins a fixed prefix and a random number into a name below the system's temporary directory,
 * without touching the disk there.
 */
#include "tesselund/builtin/mainmenu/temp_folder.h"

#include <filesystem>

#include "tesselund/platform/text.h"

namespace tesselund::builtin::mainmenu {

std::string tempfolder(Random& random) {
    constexpr int HIGHEST_NUMBER = 10000;
    const std::string name = concat("QVTempModFolder_", random.between(0, HIGHEST_NUMBER));
    return (std::filesystem::temp_directory_path() / name).string();
}

}  // namespace tesselund::builtin::mainmenu
