/*
 * Reads a file whole, or replaces one in a single step, with POSIX calls. A small owner of the
 * file descriptor closes it on each way out, errors included. Failed calls leave their reason in
 * errno, which one function turns into an Error, so nothing that may change errno can stand
 * between the two.
 */
#include "platform/files.h"

#include <fcntl.h>
#include <sys/stat.h>
#include <unistd.h>

#include <cerrno>
#include <system_error>

#include "platform/error.h"
#include "platform/text.h"

namespace tesselund {
namespace {

[[noreturn]] void fail(const std::filesystem::path& path, std::string_view what) {
    const std::string reason = std::generic_category().message(errno);
    throw Error(concat(path.string(), " could not be ", what, ": ", reason));
}

class Descriptor {
public:
    Descriptor(const std::filesystem::path& path, int flags, mode_t mode = 0)
        : number_(::open(path.c_str(), flags | O_CLOEXEC, mode)) {}
    Descriptor(const Descriptor&) = delete;
    ~Descriptor() { close(); }

    bool is_open() const { return number_ >= 0; }
    int number() const { return number_; }
    // The number is given up before the call, so the destructor does not close it a second time
    // even when this fails. Having nothing open counts as success.
    bool close() { return !is_open() || ::close(std::exchange(number_, -1)) == 0; }

    // The system may take only a part: if it writes 4 of 10 bytes, the next round offers the other
    // 6. A write that a signal interrupted is tried again.
    bool write(std::string_view content) const {
        while (!content.empty()) {
            const ssize_t written = ::write(number_, content.data(), content.size());
            if (written < 0 && errno != EINTR) return false;
            if (written > 0) content.remove_prefix(written);
        }
        return true;
    }

private:
    int number_;
};

}  // namespace

std::optional<std::string> read_file(const std::filesystem::path& path) {
    const Descriptor file(path, O_RDONLY);
    if (!file.is_open() && errno == ENOENT) return {};
    if (!file.is_open()) fail(path, "opened for reading");
    std::string content;
    char buffer[1 << 14];
    // Only 0, the end of the file, ends the loop. A result of -1 counts as true and is dealt with
    // inside.
    while (const ssize_t got = ::read(file.number(), buffer, sizeof buffer)) {
        if (got < 0 && errno != EINTR) fail(path, "read");
        if (got > 0) content.append(buffer, got);
    }
    return content;
}

void replace_file(const std::filesystem::path& path, std::string_view content, Readers readers) {
    // The rename would put a plain file in the place of a device, such as /dev/null.
    if (std::error_code missing;
        std::filesystem::is_other(std::filesystem::symlink_status(path, missing)))
        throw Error(concat(path.string(), " could not be written: it is no plain file"));
    // In the same folder, as a rename cannot cross file systems.
    const std::string temporary = path.string() + ".tmp";
    // One that a crash left behind may have other permissions.
    ::unlink(temporary.c_str());
    Descriptor file(temporary, O_WRONLY | O_CREAT | O_EXCL,
                    readers == Readers::owner ? 0600 : 0666);
    if (!file.is_open()) fail(path, "opened for writing");
    // The order matters: the content is on the disk before the rename shows it under the real
    // name, and a failed step stops those after it.
    if (!file.write(content) || ::fsync(file.number()) != 0 || !file.close() ||
        ::rename(temporary.c_str(), path.c_str()) != 0) {
        // The unlink may change errno, which fail() reads.
        const int reason = errno;
        ::unlink(temporary.c_str());
        errno = reason;
        fail(path, "written");
    }
    // The new name lasts only once the folder is on the disk too.
    const Descriptor folder(path.has_parent_path() ? path.parent_path() : ".",
                            O_RDONLY | O_DIRECTORY);
    if (folder.is_open()) ::fsync(folder.number());
}

}  // namespace tesselund
