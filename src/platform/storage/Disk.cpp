#include "platform/storage/Disk.h"

#include <array>
#include <cerrno>
#include <cstdio>
#include <memory>

#include <dirent.h>
#include <unistd.h>

namespace platform {
namespace {

struct Closer {
    void operator()(std::FILE* file) const { std::fclose(file); }  // NOLINT(cppcoreguidelines-owning-memory)
    void operator()(DIR* folder) const { ::closedir(folder); }
};

using File = std::unique_ptr<std::FILE, Closer>;

std::error_code lastError() {
    return {errno, std::generic_category()};
}

}  // namespace

std::error_code Disk::read(const Path& file, std::string& text) {
    const File in(std::fopen(file.c_str(), "rb"));
    if (!in) return lastError();

    text.clear();
    std::array<char, BUFSIZ> block{};
    while (const std::size_t count = std::fread(block.data(), 1, block.size(), in.get()))
        text.append(block.data(), count);
    return std::ferror(in.get()) ? lastError() : std::error_code{};
}

std::error_code Disk::write(const Path& file, std::string_view text) {
    const File out(std::fopen(file.c_str(), "wb"));
    const bool isWritten = out && std::fwrite(text.data(), 1, text.size(), out.get()) == text.size() &&
                           std::fflush(out.get()) == 0 && ::fsync(::fileno(out.get())) == 0;
    return isWritten ? std::error_code{} : lastError();
}

std::error_code Disk::rename(const Path& from, const Path& to) {
    std::error_code error;
    std::filesystem::rename(from, to, error);
    return error;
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

}  // namespace platform
