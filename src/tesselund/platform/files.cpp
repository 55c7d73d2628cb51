#include "tesselund/platform/files.h"

#include <fcntl.h>
#include <sys/stat.h>
#include <unistd.h>

#include <cerrno>
#include <system_error>

#include "tesselund/platform/error.h"
#include "tesselund/platform/text.h"

namespace tesselund {
namespace {

// As many as the system itself follows.
constexpr int MOST_LINKS = 40;

[[noreturn]] void refuse(const std::filesystem::path& path, std::string_view what,
                         std::string_view reason) {
    throw Error(concat(path.string(), " could not be ", what, ": ", reason));
}

[[noreturn]] void fail(const std::filesystem::path& path, std::string_view what) {
    refuse(path, what, std::generic_category().message(errno));
}

[[noreturn]] void refuse_plain(const std::filesystem::path& path, std::string_view what) {
    refuse(path, what, "it is no plain file");
}

class Descriptor {
public:
    Descriptor(const std::filesystem::path& path, int flags, mode_t mode = 0)
        : number_(::open(path.c_str(), flags | O_CLOEXEC, mode)) {}
    Descriptor(const Descriptor&) = delete;
    ~Descriptor() { close(); }

    bool is_open() const { return number_ >= 0; }
    int number() const { return number_; }
    bool close() { return !is_open() || ::close(std::exchange(number_, -1)) == 0; }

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

// Where a chain of links ends, whether or not a file is there yet.
std::filesystem::path final_target(const std::filesystem::path& path) {
    std::filesystem::path place = path;
    for (int links = 0; links < MOST_LINKS; ++links) {
        std::error_code no_link;
        const std::filesystem::path target = std::filesystem::read_symlink(place, no_link);
        if (no_link) return place;
        place = target.is_absolute() ? target : place.parent_path() / target;
    }
    errno = ELOOP;
    fail(path, "written");
}

std::optional<std::pair<std::uint64_t, std::uint64_t>> identity_of(
    const std::filesystem::path& path) {
    struct stat status = {};
    if (::stat(path.c_str(), &status) != 0) return std::nullopt;
    return std::pair<std::uint64_t, std::uint64_t>(status.st_dev, status.st_ino);
}

}  // namespace

PathIdentity::PathIdentity(std::filesystem::path path)
    : path_(std::move(path)), identity_(identity_of(path_)) {}

void PathIdentity::check() const {
    const auto now = identity_of(path_);
    if (now == identity_) return;
    if (!now)
        throw Error(
            concat(path_.string(), " is gone: it was moved or removed while the game had it open"));
    throw Error(concat(path_.string(), " was replaced while the game had it open"));
}

std::optional<std::string> read_file(const std::filesystem::path& path, std::size_t largest) {
    // Looked at before it is opened, since opening a device may already do something to it.
    struct stat status = {};
    if (::stat(path.c_str(), &status) != 0) {
        if (errno == ENOENT) return {};
        fail(path, "opened for reading");
    }
    if (!S_ISREG(status.st_mode)) refuse_plain(path, "read");
    // Without waiting, should a pipe have taken its place meanwhile.
    const Descriptor file(path, O_RDONLY | O_NONBLOCK | O_NOCTTY);
    if (!file.is_open() && errno == ENOENT) return {};
    if (!file.is_open()) fail(path, "opened for reading");
    if (::fstat(file.number(), &status) != 0) fail(path, "read");
    if (!S_ISREG(status.st_mode)) refuse_plain(path, "read");

    const std::string too_large = concat("it is larger than ", largest, " bytes");
    if (std::uintmax_t(status.st_size) > largest) refuse(path, "read", too_large);
    std::string content;
    char buffer[1 << 14];
    while (const ssize_t got = ::read(file.number(), buffer, sizeof buffer)) {
        if (got < 0 && errno != EINTR) fail(path, "read");
        if (got > 0) content.append(buffer, got);
        // It may grow while it is read, or say that it is empty and hold much.
        if (content.size() > largest) refuse(path, "read", too_large);
    }
    return content;
}

void replace_file(const std::filesystem::path& path, std::string_view content, Readers readers) {
    // A rename onto a link would put a plain file in its place.
    const std::filesystem::path target = final_target(path);
    // And one onto a device, such as /dev/null, would do the same.
    if (std::error_code missing;
        std::filesystem::is_other(std::filesystem::symlink_status(target, missing)))
        refuse_plain(target, "written");
    const std::string temporary = target.string() + ".tmp";
    // One that a crash left behind may have other permissions.
    ::unlink(temporary.c_str());
    Descriptor file(temporary, O_WRONLY | O_CREAT | O_EXCL,
                    readers == Readers::owner ? 0600 : 0666);
    if (!file.is_open()) fail(target, "opened for writing");
    if (!file.write(content) || ::fsync(file.number()) != 0 || !file.close() ||
        ::rename(temporary.c_str(), target.c_str()) != 0) {
        const int reason = errno;
        ::unlink(temporary.c_str());
        errno = reason;
        fail(target, "written");
    }
    // The new name lasts only once the folder is on the disk too.
    const Descriptor folder(target.has_parent_path() ? target.parent_path() : ".",
                            O_RDONLY | O_DIRECTORY);
    if (folder.is_open()) ::fsync(folder.number());
}

}  // namespace tesselund
