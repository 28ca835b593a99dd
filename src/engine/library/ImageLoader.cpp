#include "engine/library/ImageLoader.h"

#include "engine/Faults.h"
#include "engine/Math.h"

namespace engine {
namespace {

constexpr int highestDensity = 3;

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

Connection ImageLoader::load(std::string path, Arrival arrival) {
    auto held = std::make_shared<Load>(Load{std::move(path), std::move(arrival)});
    queue.push_back(held);
    return Connection(std::move(held));
}

ImagePtr ImageLoader::loadNow(const std::string& path) {
    const auto file = atDensity(folder / path, pixelsPerUnit);
    reading.emit(file);
    try {
        return std::make_shared<Image>(decoder.decode(file), pixelsPerUnit);
    } catch (const std::exception& error) {
        // Also a header that asks for more memory than there is: the picture must still arrive, as none.
        reportFault("Cannot load " + file.string() + ": " + error.what());
        return nullptr;
    }
}

void ImageLoader::completeOne() {
    while (!queue.empty()) {
        const auto next = queue.front().lock();
        queue.pop_front();
        if (!next) continue;

        next->arrival(loadNow(next->path));
        return;
    }
}

}  // namespace engine
