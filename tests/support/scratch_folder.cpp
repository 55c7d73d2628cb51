/*
 * Ties a uniquely named temporary folder to an object's lifetime.
 */
#include "tests/support/scratch_folder.h"

#include <cstdlib>

#include "tesselund/platform/error.h"

namespace tesselund::testing {

ScratchFolder::ScratchFolder() {
    namespace fs = std::filesystem;
    constexpr std::uintmax_t room_needed = 1 << 30;
    std::error_code error;
    // On failure space() reports the largest possible value, which would pass the size test, hence
    // the error check.
    const bool is_memory_roomy = fs::space("/dev/shm", error).available >= room_needed && !error;
    std::string name =
        (is_memory_roomy ? "/dev/shm" : fs::temp_directory_path()) / "tesselund-XXXXXX";
    // mkdtemp overwrites the X's in place, so name then holds the real path.
    if (!::mkdtemp(name.data())) throw Error("No scratch folder could be made at " + name);
    path_ = name;
}

ScratchFolder::~ScratchFolder() {
    std::error_code ignored;
    // The error code overload keeps a failed removal from throwing out of the destructor.
    std::filesystem::remove_all(path_, ignored);
}

}  // namespace tesselund::testing
