/*
 * Measures lower bounds to hold the game's own times against: decoding pictures with no further
 * work, and drawing a single picture over the whole window.
 */
#include "bench/Floors.h"

#include <SDL_image.h>

#include "bench/Meters.h"

namespace bench {

void decodeAll(const Files& files) {
    for (const auto& file : files) platform::made(IMG_Load(file.c_str()), "Cannot decode a picture");
}

engine::DrawList onePicture(const platform::Window& window) {
    const double scale = 1.0 * window.size().height / game::GameModule::screenHeight;
    const int density = engine::ImageLoader::nearestDensity(scale);
    // The width is rounded up so that no gap is left at the edge: at scale 2, a window 1001 wide
    // needs 501 units.
    engine::Pixels pixels(engine::ceilToInt(window.size().width / scale) * density,
                          game::GameModule::screenHeight * density);
    std::ranges::fill(pixels.data, 0xff80c0e0);

    engine::DrawList list;
    addImage(list, std::make_shared<engine::Image>(std::move(pixels), density), engine::Matrix::scaling(scale), 1);
    return list;
}

double millisecondsToDraw(platform::Window& window, const engine::DrawList& list) {
    const auto draw = [&] {
        // Called in every round, so that each one times a full drawing.
        window.invalidate();
        window.show(list);
        finishDrawing(window);
    };
    constexpr int rounds = 61;
    return medianOf(rounds, [&] { return millisecondsOf(draw); });
}

}  // namespace bench
