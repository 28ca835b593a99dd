#pragma once

#include <nlohmann/json_fwd.hpp>

#include "engine/display/Clip.h"
#include "engine/library/ImageLoader.h"

namespace engine {

/// The packaged clips and bitmaps, by name. It must outlive every clip that it makes.
class Library {
public:
    Library(ImageLoader& loader, const std::filesystem::path& assetFolder);

    /// A new instance, named after its class. Throws MissingArt for an unknown name.
    [[nodiscard]] ClipPtr makeClip(std::string_view name);

    /// A new instance of a clip that is described in the baker's format.
    [[nodiscard]] ClipPtr buildClip(const nlohmann::json& description);

    /// An empty field that uses the packaged fonts.
    [[nodiscard]] std::shared_ptr<TextField> makeText(const TextStyle& style, double width, double height) {
        return std::make_shared<TextField>(typesetter, style, width, height);
    }

    /// None, with a fault reported, for an unknown name.
    [[nodiscard]] ImagePtr bitmap(std::string_view name);

    /// A packaged picture, decoded once for all who hold it at the same time.
    [[nodiscard]] ImagePtr sharedImage(const std::string& path);

    /// Moves every playing clip on by a frame.
    void advanceTimelines() const { metronome.emit(); }

private:
    const nlohmann::json& descriptionOf(std::string_view name);
    std::shared_ptr<DisplayObject> buildChild(const nlohmann::json& description);

    ImageLoader& loader;
    std::filesystem::path clipFolder;
    Typesetter typesetter;
    Signal<> metronome;
    std::map<std::string, std::shared_ptr<const nlohmann::json>, std::less<>> descriptions;
    std::map<std::string, std::weak_ptr<const Image>> images;
};

}  // namespace engine
