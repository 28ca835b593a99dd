/*
 * Loads a list of pictures one at a time, each arrival asking for the next, and keeps them in the
 * order of the list.
 */
#include "game/screens/menu/PictureChain.h"

#include "game/models/CachedBitmapSheet.h"

namespace game {

void PictureChain::start(std::vector<std::string> filesToLoad, Listener newListener) {
    files = std::move(filesToLoad);
    listener = std::move(newListener);
    pictures.clear();
    loadNext();
}

engine::ImagePtr PictureChain::picture(int index) const {
    return index >= 0 && index < std::ssize(pictures) ? pictures[index] : nullptr;
}

void PictureChain::loadNext() {
    if (pictures.size() < files.size()) {
        // The number of pictures held is the index of the next file. A failure is reported and
        // ends the run, as only receive goes on to another file.
        load = loader.load(
            packagedPictureFolder + files[pictures.size()],
            [this](const engine::ImagePtr& arrival) { receive(arrival); },
            [this](const std::string& why) {
                if (listener.failed) listener.failed(why);
            });
    } else if (listener.finished) {
        listener.finished();
    }
}

// A null arrival is stored too, which keeps later indexes in step with the files. Storing comes
// before the listener's call, so that picture(index) already answers there.
void PictureChain::receive(const engine::ImagePtr& arrival) {
    const int index = static_cast<int>(pictures.size());
    pictures.push_back(arrival);
    if (arrival && listener.loaded) listener.loaded(index);
    loadNext();
}

}  // namespace game
