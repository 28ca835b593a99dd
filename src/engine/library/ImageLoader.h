#pragma once

#include <deque>
#include <string>

#include "engine/events/Signal.h"
#include "engine/graphics/Image.h"
#include "engine/system/ImageDecoder.h"

namespace engine {

/// Reads packaged pictures by their path in the asset folder, at the density that suits the screen. A picture that
/// is missing or damaged is reported as a fault and arrives as none.
class ImageLoader {
public:
    using Arrival = std::function<void(ImagePtr)>;
    /// Hears why a picture could not be read, just before it arrives as none.
    using Failure = std::function<void(const std::string& why)>;

    ImageLoader(ImageDecoder& decoder, std::filesystem::path assetFolder, int density);

    /// Of the packaged densities, the one nearest to a screen with that many pixels to the unit.
    [[nodiscard]] static int nearestDensity(double scale);
    [[nodiscard]] int density() const { return pixelsPerUnit; }

    /// The picture arrives later, between frames.
    Connection load(std::string path, Arrival arrival, Failure failure = {});

    [[nodiscard]] ImagePtr loadNow(const std::string& path);

    /// Decodes on several threads at once; the pictures come in the order of their paths, and faults are reported in
    /// that order too.
    [[nodiscard]] std::vector<ImagePtr> loadAllNow(const std::vector<std::string>& paths);

    /// Hears of every file that is about to be decoded.
    Connection onRead(std::function<void(const std::filesystem::path&)> listener) {
        return reading.connect(std::move(listener));
    }

    [[nodiscard]] bool isBusy() const { return !queue.empty(); }

    /// Completes the oldest load that is still wanted.
    void completeOne();

private:
    struct Load {
        std::string path;
        Arrival arrival;
        Failure failure;
    };

    [[nodiscard]] std::filesystem::path fileOf(const std::string& path) const;
    [[nodiscard]] ImagePtr read(const std::string& path, const Failure& failure);
    /// None for a picture that cannot be read, after `failure` has heard why.
    [[nodiscard]] ImagePtr decoded(const std::filesystem::path& file, const Failure& failure);

    ImageDecoder& decoder;
    std::filesystem::path folder;
    int pixelsPerUnit;
    std::deque<std::weak_ptr<Load>> queue;
    Signal<const std::filesystem::path&> reading;
};

}  // namespace engine
