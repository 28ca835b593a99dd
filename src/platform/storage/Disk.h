#pragma once

#include <cstdint>
#include <filesystem>
#include <string>
#include <string_view>
#include <system_error>
#include <utility>
#include <vector>

#include <sys/types.h>

namespace platform {

/// The single steps by which files change on a disk. They are virtual so that a test can fail, or stop at, each one.
class Disk {
public:
    using Path = std::filesystem::path;

    /// Far more than any object that is stored, and little enough to hold in memory.
    static constexpr std::uintmax_t largestFile = 4U << 20U;

    /// An open file that keeps an advisory lock until it is closed: when it goes, or when the program ends, however it
    /// ends. An empty one keeps nothing.
    class Lock {
    public:
        Lock() = default;
        explicit Lock(int descriptor) : descriptor(descriptor) {}
        ~Lock();
        Lock(Lock&& other) noexcept : descriptor(std::exchange(other.descriptor, -1)) {}
        Lock& operator=(Lock&& other) noexcept {
            std::swap(descriptor, other.descriptor);
            return *this;
        }
        Lock(const Lock&) = delete;
        Lock& operator=(const Lock&) = delete;

        [[nodiscard]] int get() const { return descriptor; }

    private:
        int descriptor = -1;
    };

    virtual ~Disk() = default;

    /// Reads a regular file of at most `largestFile` bytes. Anything else is refused at once, without waiting on it:
    /// what is no regular file (a folder, a pipe, a device) with `not_supported`, a larger file with `file_too_large`.
    /// A read that ends before the size that the file had when it was opened fails with `io_error`.
    [[nodiscard]] virtual std::error_code read(const Path& file, std::string& text);
    /// The names in the folder, as many as could be listed before an error, if there was one.
    [[nodiscard]] virtual std::error_code list(const Path& folder, std::vector<std::string>& names);
    /// Makes the file, which must not be there yet, not even as a link (`file_exists`), and returns when its content
    /// would survive a power cut.
    [[nodiscard]] virtual std::error_code write(const Path& file, std::string_view text);
    /// Atomic: `to` is at every moment either the old file or the new one.
    [[nodiscard]] virtual std::error_code rename(const Path& from, const Path& to);
    /// As `rename`, but fails with `file_exists` rather than replace anything at `to`.
    [[nodiscard]] virtual std::error_code renameToNew(const Path& from, const Path& to);
    /// A file that is not there is no error.
    [[nodiscard]] virtual std::error_code remove(const Path& file);
    /// Returns when the folder's renames and removals would survive a power cut.
    [[nodiscard]] virtual std::error_code syncFolder(const Path& folder);
    /// Takes the lock of the file, made first if `make`, for as long as `kept` is kept. Never waits: fails with
    /// `resource_unavailable_try_again` while another open file of it has the lock, even one of this program.
    [[nodiscard]] virtual std::error_code lock(const Path& file, bool make, Lock& kept);
    /// Whether an open file of it has the lock, this program's or another's, asked without taking it, so that asking
    /// never makes another's `lock` fail.
    [[nodiscard]] virtual std::error_code isLocked(const Path& file, bool& locked);

protected:
    /// One read of an open file into the block: the bytes read, 0 at its end, or -1 with `errno` set.
    [[nodiscard]] virtual ssize_t readSome(int descriptor, char* block, std::size_t size);
};

}  // namespace platform
