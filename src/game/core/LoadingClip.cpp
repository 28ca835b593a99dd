#include "game/core/LoadingClip.h"

#include <array>

#include "game/api/utils/Tracer.h"

namespace game {
namespace {

constexpr engine::Milliseconds preloadTimeCycle = 1200;

constexpr std::array preloadMessages{
    "洗手",        // wash hands
    "扫地",        // sweep the floor
    "砍坚果",      // chop nuts
    "切片草莓",    // slice strawberries
    "补充糖浆",    // refill the syrups
    "储存樱桃",    // stock cherries
    "清洗搅拌器",  // clean the blenders
    "搅拌奶油",    // whip the cream
    "擦拭柜台",    // wipe the counter
    "清洗蓝莓",    // wash blueberries
    "捣碎饼干",    // crush cookies
    "放置杯子",    // set out cups
};
constexpr int messageCount = preloadMessages.size();

}  // namespace

LoadingClip::LoadingClip(engine::Runtime& runtime, std::string_view clipName, engine::Container& layer)
    : clock(runtime.clock),
      preloadMC(runtime.library.makeClip(clipName)),
      preloadMessageIndex(runtime.randomBelow(messageCount)) {
    layer.addChild(preloadMC);
    showMessage();
}

LoadingClip::~LoadingClip() {
    preloadMC->removeFromParent();
}

void LoadingClip::cycleMessage() {
    if (clock.now() - preloadTime < preloadTimeCycle) return;

    preloadMessageIndex = (preloadMessageIndex + 1) % messageCount;
    showMessage();
}

void LoadingClip::showMessage() {
    preloadTime = clock.now();
    try {
        for (const char* field : {"messages.message_txt", "messages.shadow_txt"})
            preloadMC->text(field).setText(std::string(preloadMessages[preloadMessageIndex]) + "...");
    } catch (const engine::MissingArt&) {
        Tracer::error("Error with preload message.");
    }
}

}  // namespace game
