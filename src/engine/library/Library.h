#pragma once

#include <nlohmann/json_fwd.hpp>

#include "engine/display/Clip.h"
#include "engine/library/ImageLoader.h"

namespace engine {

/// The packaged clips and bitmaps, by name. It must outlive every clip that it makes.
class Library {
public:
    Library(ImageLoader& loader, const std::filesystem::path& assetFolder);

    /// A new instance, named after its class. Throws MissingArt, naming the clip, for one that is missing or damaged.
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

    /// As `sharedImage`, but while pictures are being gathered, one that is not yet decoded is only noted: it comes
    /// from `decodeGathered`.
    [[nodiscard]] std::optional<ImagePtr> pictureImage(const std::string& path);

    /// From now on, notes the pictures that are wanted and not yet decoded.
    void gatherPictures();

    /// Decodes what was gathered, all at once, and keeps it until the gathering ends. Gives whether there was any.
    bool decodeGathered();

    /// Lets go of what was decoded, for those who asked for it hold it now.
    void endGathering();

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
    bool isGathering = false;
    std::vector<std::string> gathered;
    std::map<std::string, ImagePtr, std::less<>> held;  ///< none for an unreadable file, so as not to try again
};

}  // namespace engine
