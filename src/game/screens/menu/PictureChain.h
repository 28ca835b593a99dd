#pragma once

#include <vector>

#include "engine/library/ImageLoader.h"

namespace game {

/// Loads a list of packaged pictures in the background, one after another, and keeps them.
class PictureChain {
public:
    struct Listener {
        std::function<void(int index)> loaded{};
        std::function<void(const std::string& why)> failed{};  ///< The chain goes on.
        std::function<void()> finished{};
    };

    explicit PictureChain(engine::ImageLoader& loader) : loader(loader) {}
    PictureChain(const PictureChain&) = delete;
    PictureChain& operator=(const PictureChain&) = delete;

    /// The files' paths lie under the picture folder.
    void start(std::vector<std::string> filesToLoad, Listener newListener);

    /// None for a picture that has not arrived, or has failed.
    [[nodiscard]] engine::ImagePtr picture(int index) const;

private:
    void loadNext();
    void receive(const engine::ImagePtr& arrival);

    engine::ImageLoader& loader;
    std::vector<std::string> files;
    std::vector<engine::ImagePtr> pictures;
    Listener listener;
    engine::Connection load;
};

}  // namespace game
