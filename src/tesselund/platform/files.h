// Whole files, read at once and replaced at once.
//
// Any file that a user or a world folder holds may be something else under the expected name: a
// pipe that nobody writes, a device that never ends, a link to either. So reading never waits, and
// takes plain files alone.
#pragma once

#include <cstddef>
#include <cstdint>
#include <filesystem>
#include <optional>
#include <string>
#include <string_view>

namespace tesselund {

// Larger than any file the game keeps or is given, and small enough to hold in memory.
constexpr std::size_t LARGEST_FILE = std::size_t(64) << 20;

// Nothing when there is no such file, or a link that leads nowhere. A link to a plain file reads as
// that file. Anything else under the name (a folder, a pipe, a device), a file of more than
// `largest` bytes and any other failure raise an error with the path and the reason.
std::optional<std::string> read_file(const std::filesystem::path& path,
                                     std::size_t largest = LARGEST_FILE);

// What a path leads to at the moment it is made, so that a store writes there only while the path
// still leads to that file or folder: one that was moved, removed or put back from a copy
// meanwhile is not the one the store read, and what it wrote there would be lost or written over
// another's.
class PathIdentity {
public:
    explicit PathIdentity(std::filesystem::path path);

    // Raises an error that names the path and says what became of it, after `refused` (what could
    // not be done because of it).
    void check(std::string_view refused = "") const;

private:
    std::filesystem::path path_;
    // The device and the file number; none when nothing was there.
    std::optional<std::pair<std::uint64_t, std::uint64_t>> identity_;
};

enum class Readers { everyone, owner };

// Writes a temporary file of its own beside the file, flushes it to the disk and renames it. The
// file keeps its mode and owner; `readers` decides the mode of a new one, and takes the group and
// the others off a file that is for its owner alone. A link stays a link: the
// file that it leads to is replaced, beside itself. A failure raises an error and leaves the old
// file whole; so does a name that leads to anything but a plain file, and an owner that cannot be
// kept. Only a folder that cannot be flushed after the rename raises with the new file in place,
// which a crash may yet undo.
void replace_file(const std::filesystem::path& path, std::string_view content,
                  Readers readers = Readers::everyone);

}  // namespace tesselund
