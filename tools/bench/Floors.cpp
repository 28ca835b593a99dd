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
    engine::Pixels pixels(engine::ceilToInt(window.size().width / scale) * density,
                          game::GameModule::screenHeight * density);
    std::ranges::fill(pixels.data, 0xff80c0e0);

    engine::DrawList list;
    addImage(list, std::make_shared<engine::Image>(std::move(pixels), density), engine::Matrix::scaling(scale), 1);
    return list;
}

double millisecondsToDraw(platform::Window& window, const engine::DrawList& list) {
    constexpr int framesInARow = 10;  // OpenGL may return before it has finished one
    constexpr int rounds = 9;
    const auto drawSeveral = [&] {
        for (int frame = 0; frame < framesInARow; ++frame) {
            window.invalidate();
            window.show(list);
        }
    };
    return medianOf(rounds, [&] { return millisecondsOf(drawSeveral) / framesInARow; });
}

}  // namespace bench
