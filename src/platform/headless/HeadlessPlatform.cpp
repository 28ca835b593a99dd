/*
 * Wires the in-memory services to an engine runtime and drives it one frame at a time. The runtime
 * refers to the members declared before it, so they must stay ahead of it.
 */
#include "platform/headless/HeadlessPlatform.h"

#include "engine/graphics/CairoPainter.h"

namespace platform {

// The parameter hides the member and has been moved from by the time the runtime is built, hence
// the explicit this.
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
    engine::Stage& stage = runtime.stage;
    return engine::paintWithCairo(runtime.drawList(), stage.stageWidth(), stage.stageHeight(),
                                  engine::Stage::background);
}

}  // namespace platform
