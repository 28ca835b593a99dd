#include "platform/headless/HeadlessPlatform.h"

#include "engine/graphics/CairoPainter.h"

namespace platform {

HeadlessPlatform::HeadlessPlatform(const engine::RuntimeOptions& options, std::shared_ptr<engine::Storage> storage)
    : audio(options.assetFolder),
      storage(storage ? std::move(storage) : std::make_shared<MemoryStorage>()),
      runtime({application, audio, clock, decoder, *this->storage}, options) {}

void HeadlessPlatform::step() {
    clock.advance(1000 / engine::Runtime::normalFrameRate);
    runtime.fireTimers();
    while (runtime.loader.isBusy()) runtime.completeOneLoad();
    runtime.runFrame();
}

engine::Pixels HeadlessPlatform::screenshot() {
    engine::Pixels pixels(runtime.stage.stageWidth(), runtime.stage.stageHeight());
    std::fill(pixels.data.begin(), pixels.data.end(), 0xff000000 | engine::Stage::background);
    engine::paintWithCairo(runtime.stage.drawList(), pixels);
    return pixels;
}

}  // namespace platform
