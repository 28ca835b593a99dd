/*
 * Turns asset paths into images of one density, either at once or through a queue that completeOne
 * works off. Each file is announced through `reading` before it is decoded, and a decoding error
 * is reported as a fault and gives a null image. loadAllNow spreads the decoding over several
 * threads but keeps announcements, reports and the making of images on the calling thread.
 */
#include "engine/library/ImageLoader.h"

#include <atomic>
#include <future>
#include <thread>

#include "engine/Faults.h"
#include "engine/Math.h"

namespace engine {
namespace {

constexpr int highestDensity = 3;

/// Decoding threads; beyond a few, they wait on memory rather than on each other.
constexpr int mostThreads = 4;

/// Also for a header that asks for more memory than there is: the picture must still arrive, as none.
std::string reportUnreadable(const std::filesystem::path& file, const std::string& why) {
    std::string fault = "Cannot load " + file.string() + ": " + why;
    reportFault(fault);
    return fault;
}

std::filesystem::path atDensity(std::filesystem::path file, int density) {
    if (density == 1) return file;
    return file.replace_filename(file.stem().string() + "@" + std::to_string(density) + "x" +
                                 file.extension().string());
}

}  // namespace

ImageLoader::ImageLoader(ImageDecoder& decoder, std::filesystem::path assetFolder, int density)
    : decoder(decoder), folder(std::move(assetFolder)), pixelsPerUnit(density) {}

int ImageLoader::nearestDensity(double scale) {
    return std::clamp(roundToInt(scale), 1, highestDensity);
}

Connection ImageLoader::load(std::string path, Arrival arrival, Failure failure) {
    auto held = std::make_shared<Load>(Load{std::move(path), std::move(arrival), std::move(failure)});
    // The queue holds the load weakly and the Connection owns it, so dropping the Connection
    // cancels a load that has not started.
    queue.push_back(held);
    return Connection(std::move(held));
}

ImagePtr ImageLoader::loadNow(const std::string& path) {
    return read(path, {});
}

std::vector<ImagePtr> ImageLoader::loadAllNow(const std::vector<std::string>& paths) {
    std::vector<std::filesystem::path> files;
    files.reserve(paths.size());
    for (const std::string& path : paths) reading.emit(files.emplace_back(fileOf(path)));

    // Each thread takes the next file that nobody has, and reports nothing: faults are told here, in order.
    std::vector<std::optional<Pixels>> pixels(files.size());
    std::vector<std::string> errors(files.size());
    std::atomic<std::size_t> next = 0;
    const auto decodeSome = [&] {
        // The atomic counter gives each index to one thread, so no two threads write the same slot
        // and no lock is needed. The decoder must allow calls from several threads at once.
        for (std::size_t each = next++; each < files.size(); each = next++) {
            try {
                pixels[each] = decoder.decode(files[each]);
            } catch (const std::exception& error) {
                errors[each] = error.what();
            }
        }
    };
    // hardware_concurrency may return 0 when the number is unknown, hence the lower bound.
    static const int cores = std::clamp(static_cast<int>(std::thread::hardware_concurrency()), 1, mostThreads);
    // The calling thread decodes too: three files with `cores` at 4 make three threads, of which
    // two are started.
    const int threads = std::clamp(static_cast<int>(files.size()), 1, cores);
    std::vector<std::future<void>> others;
    for (int thread = 1; thread < threads; ++thread) others.push_back(std::async(std::launch::async, decodeSome));
    decodeSome();
    // Wait for every thread before reading the results, which they write through references to
    // these locals.
    for (std::future<void>& other : others) other.get();

    std::vector<ImagePtr> images;
    images.reserve(files.size());
    // The result matches `paths` in order and length, with null in place of each file that failed.
    for (std::size_t each = 0; each < files.size(); ++each) {
        if (pixels[each]) {
            images.push_back(std::make_shared<Image>(*std::move(pixels[each]), pixelsPerUnit));
        } else {
            reportUnreadable(files[each], errors[each]);
            images.emplace_back();
        }
    }
    return images;
}

std::filesystem::path ImageLoader::fileOf(const std::string& path) const {
    return atDensity(folder / path, pixelsPerUnit);
}

ImagePtr ImageLoader::read(const std::string& path, const Failure& failure) {
    const auto file = fileOf(path);
    reading.emit(file);
    return decoded(file, failure);
}

ImagePtr ImageLoader::decoded(const std::filesystem::path& file, const Failure& failure) {
    try {
        return std::make_shared<Image>(decoder.decode(file), pixelsPerUnit);
    } catch (const std::exception& error) {
        const std::string why = reportUnreadable(file, error.what());
        if (failure) failure(why);
        return nullptr;
    }
}

void ImageLoader::completeOne() {
    while (!queue.empty()) {
        // The lock keeps the load alive during its callbacks, even if they drop the Connection. A
        // cancelled load is skipped and does not use up this call.
        const auto next = queue.front().lock();
        queue.pop_front();
        if (!next) continue;

        // The entry has already left the queue, so a callback may queue further loads. After a
        // failed read, `failure` is called first and `arrival` still follows, with null.
        next->arrival(read(next->path, next->failure));
        return;
    }
}

}  // namespace engine
