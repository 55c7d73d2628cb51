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
// Temporary names tried before a write gives up.
constexpr int MOST_TRIES = 100;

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

// A call that a signal cut short is made again. Not `close`, which has let go even then.
template <class Call>
auto again_if_interrupted(const Call& call) {
    for (;;) {
        const auto result = call();
        if (result >= 0 || errno != EINTR) return result;
    }
}

class Descriptor {
public:
    Descriptor(const std::filesystem::path& path, int flags, mode_t mode = 0)
        : number_(
              again_if_interrupted([&] { return ::open(path.c_str(), flags | O_CLOEXEC, mode); })) {
    }
    Descriptor(Descriptor&& other) : number_(std::exchange(other.number_, -1)) {}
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

// A name of its own for each write, so that two writers of one file never take each other's: no
// two threads that run at once have the same number, and one thread writes one file at a time.
Descriptor open_temporary_beside(const std::filesystem::path& target, mode_t mode,
                                 std::string& name) {
    for (int tries = 1;; ++tries) {
        name = concat(target.string(), ".", ::gettid(), "-", tries, ".tmp");
        Descriptor file(name, O_WRONLY | O_CREAT | O_EXCL, mode);
        // One that a crash left behind is in the way, or a writer's in another namespace.
        if (file.is_open() || errno != EEXIST || tries == MOST_TRIES) return file;
    }
}

bool keep_owner_and_mode(int file, const struct stat& old) {
    struct stat made = {};
    if (::fstat(file, &made) != 0) return false;
    // A new owner would lose the set-user and set-group bits, so they are set after.
    if ((made.st_uid != old.st_uid || made.st_gid != old.st_gid) &&
        ::fchown(file, old.st_uid, old.st_gid) != 0)
        return false;
    return ::fchmod(file, old.st_mode & 07777) == 0;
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

void PathIdentity::check(std::string_view refused) const {
    const auto now = identity_of(path_);
    if (now == identity_) return;
    if (!now) {
        throw Error(concat(refused, path_.string(),
                           " is gone: it was moved or removed while the game had it open"));
    }
    throw Error(concat(refused, path_.string(), " was replaced while the game had it open"));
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
    struct stat old = {};
    const bool is_new = ::lstat(target.c_str(), &old) != 0;
    if (is_new && errno != ENOENT) fail(target, "written");
    if (!is_new && !S_ISREG(old.st_mode)) refuse_plain(target, "written");

    std::string temporary;
    Descriptor file = open_temporary_beside(
        target, is_new && readers == Readers::everyone ? 0666 : 0600, temporary);
    if (!file.is_open()) fail(target, "opened for writing");
    const auto check = [&](bool done) {
        if (done) return;
        const int reason = errno;
        ::unlink(temporary.c_str());
        errno = reason;
        fail(target, "written");
    };
    // The file it replaces keeps its owner and its mode, less the others' share of a private one.
    if (!is_new) {
        if (readers == Readers::owner) old.st_mode &= ~mode_t(S_IRWXG | S_IRWXO);
        check(keep_owner_and_mode(file.number(), old));
    }
    check(file.write(content) &&
          again_if_interrupted([&] { return ::fsync(file.number()); }) == 0 && file.close() &&
          again_if_interrupted([&] { return ::rename(temporary.c_str(), target.c_str()); }) == 0);
    // The new name lasts only once the folder is on the disk too.
    const Descriptor folder(target.has_parent_path() ? target.parent_path() : ".",
                            O_RDONLY | O_DIRECTORY);
    if (!folder.is_open() || again_if_interrupted([&] { return ::fsync(folder.number()); }) != 0)
        fail(target, "written");
}

}  // namespace tesselund
