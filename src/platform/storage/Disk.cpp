#include "platform/storage/Disk.h"

#include <array>
#include <cerrno>
#include <cstdio>
#include <memory>
#include <utility>

#include <dirent.h>
#include <fcntl.h>
#include <sys/stat.h>
#include <unistd.h>

namespace platform {
namespace {

struct Closer {
    void operator()(DIR* folder) const { ::closedir(folder); }
};

std::error_code lastError() {
    return {errno, std::generic_category()};
}

/// A file descriptor that closes itself.
class Descriptor {
public:
    explicit Descriptor(int number) : number(number) {}
    ~Descriptor() {
        if (number >= 0) ::close(number);
    }
    Descriptor(const Descriptor&) = delete;
    Descriptor& operator=(const Descriptor&) = delete;
    Descriptor(Descriptor&&) = delete;
    Descriptor& operator=(Descriptor&&) = delete;

    [[nodiscard]] int get() const { return number; }

private:
    int number;
};

constexpr mode_t everyoneMayReadAndWrite = 0666;  // As the user's file mode creation mask allows.

/// A lock of the whole file that belongs to the open file, not to the process: two open files of one program exclude
/// each other as two programs do, and another open file can be asked about the lock without taking it.
struct flock wholeFile(short type) {
    struct flock range {};
    range.l_type = type;
    range.l_whence = SEEK_SET;
    return range;
}

}  // namespace

Disk::Lock::~Lock() {
    if (descriptor >= 0) ::close(descriptor);
}

std::error_code Disk::read(const Path& file, std::string& text) {
    // Not blocking, so that a pipe with no writer is not waited on; it is refused below.
    const Descriptor in(::open(file.c_str(), O_RDONLY | O_CLOEXEC | O_NONBLOCK | O_NOCTTY));
    if (in.get() < 0) return lastError();

    struct stat status {};
    if (::fstat(in.get(), &status) != 0) return lastError();
    if (!S_ISREG(status.st_mode)) return std::make_error_code(std::errc::not_supported);
    if (static_cast<std::uintmax_t>(status.st_size) > largestFile)
        return std::make_error_code(std::errc::file_too_large);

    text.clear();
    std::array<char, BUFSIZ> block{};
    for (;;) {
        const ssize_t count = readSome(in.get(), block.data(), block.size());
        // No one writes a stored file in place, so an end before its size is a read that went wrong.
        if (count == 0)
            return std::cmp_less(text.size(), status.st_size) ? std::make_error_code(std::errc::io_error)
                                                              : std::error_code{};
        if (count < 0) {
            if (errno == EINTR) continue;
            return lastError();
        }
        text.append(block.data(), static_cast<std::size_t>(count));
        // A file that grows while it is read.
        if (text.size() > largestFile) return std::make_error_code(std::errc::file_too_large);
    }
}

std::error_code Disk::list(const Path& folder, std::vector<std::string>& names) {
    std::error_code error;
    for (std::filesystem::directory_iterator entry(folder, error), end; !error && entry != end;
         entry.increment(error)) {
        names.push_back(entry->path().filename().string());
    }
    return error;
}

std::error_code Disk::write(const Path& file, std::string_view text) {
    const Descriptor out(
        ::open(file.c_str(), O_WRONLY | O_CREAT | O_EXCL | O_NOFOLLOW | O_CLOEXEC | O_NOCTTY, everyoneMayReadAndWrite));
    if (out.get() < 0) return lastError();

    while (!text.empty()) {
        const ssize_t count = ::write(out.get(), text.data(), text.size());
        if (count < 0 && errno == EINTR) continue;
        if (count <= 0) return count < 0 ? lastError() : std::make_error_code(std::errc::io_error);
        text.remove_prefix(static_cast<std::size_t>(count));
    }
    return ::fsync(out.get()) == 0 ? std::error_code{} : lastError();
}

std::error_code Disk::rename(const Path& from, const Path& to) {
    std::error_code error;
    std::filesystem::rename(from, to, error);
    return error;
}

std::error_code Disk::renameToNew(const Path& from, const Path& to) {
    if (::renameat2(AT_FDCWD, from.c_str(), AT_FDCWD, to.c_str(), RENAME_NOREPLACE) == 0) return {};
    if (errno != EINVAL && errno != ENOSYS) return lastError();

    // A file system that cannot rename without replacing: this is as near as it gets.
    std::error_code error;
    if (std::filesystem::exists(to, error)) return std::make_error_code(std::errc::file_exists);
    return error ? error : rename(from, to);
}

std::error_code Disk::remove(const Path& file) {
    std::error_code error;
    std::filesystem::remove(file, error);
    return error;
}

std::error_code Disk::syncFolder(const Path& folder) {
    const std::unique_ptr<DIR, Closer> open(::opendir(folder.c_str()));
    if (!open) return lastError();

    // Some file systems have no way to sync a folder, and say so with EINVAL.
    return ::fsync(::dirfd(open.get())) == 0 || errno == EINVAL ? std::error_code{} : lastError();
}

std::error_code Disk::lock(const Path& file, bool make, Lock& kept) {
    // A lock to write needs the file open to write; not blocking, so that a pipe planted there is not waited on.
    const int flags = O_RDWR | O_CLOEXEC | O_NOFOLLOW | O_NOCTTY | O_NONBLOCK | (make ? O_CREAT : 0);
    Lock opened(::open(file.c_str(), flags, everyoneMayReadAndWrite));
    if (opened.get() < 0) return lastError();

    struct flock range = wholeFile(F_WRLCK);
    int locked = 0;
    do {
        locked = ::fcntl(opened.get(), F_OFD_SETLK, &range);
    } while (locked != 0 && errno == EINTR);
    if (locked != 0) {
        return errno == EACCES || errno == EAGAIN ? std::make_error_code(std::errc::resource_unavailable_try_again)
                                                  : lastError();
    }
    kept = std::move(opened);
    return {};
}

std::error_code Disk::isLocked(const Path& file, bool& locked) {
    locked = false;
    const Lock opened(::open(file.c_str(), O_RDONLY | O_CLOEXEC | O_NOFOLLOW | O_NOCTTY | O_NONBLOCK));
    if (opened.get() < 0) return lastError();

    struct flock range = wholeFile(F_WRLCK);
    if (::fcntl(opened.get(), F_OFD_GETLK, &range) != 0) return lastError();
    locked = range.l_type != F_UNLCK;
    return {};
}

ssize_t Disk::readSome(int descriptor, char* block, std::size_t size) {
    return ::read(descriptor, block, size);
}

}  // namespace platform
