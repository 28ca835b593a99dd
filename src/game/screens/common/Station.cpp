#include "game/screens/common/Station.h"

#include "game/api/utils/ClipUtility.h"
#include "game/core/GameModule.h"
#include "game/screens/hud/GameHUD.h"

namespace game {

Station::Station(GameModule& gameObj, std::string_view clipName, Origin origin)
    : Screen(gameObj, clipName), origin(origin) {}

void Station::activateScreen(Direction direction) {
    const bool comesFromLeft = direction == Direction::toLeft;
    gameObj.gameStage->addChild(clip);
    clip->x = parkedX(comesFromLeft ? Side::left : Side::right);
    transitionTargetX = shownX();
    transitionDir = direction;
    blurEdge(comesFromLeft ? Side::right : Side::left);
    state = State::slidingIn;
    onActivate();
}

void Station::deactivateScreen(Direction direction) {
    onDeactivate();
    const bool leavesToRight = direction == Direction::toLeft;
    transitionTargetX = parkedX(leavesToRight ? Side::right : Side::left);
    transitionDir = direction;
    blurEdge(leavesToRight ? Side::left : Side::right);
    state = State::slidingOut;
}

void Station::updateScreen() {
    if (isSliding()) stepSlide();
    if (!isDestroyed) update();
}

void Station::destroy() {
    isDestroyed = true;
    removeBlur();
    Screen::destroy();
}

double Station::shownX() const {
    return origin == Origin::layout ? 0 : gameObj.OFFSCREEN_LEFT;
}

double Station::parkedX(Side side) const {
    const double artLeft = origin == Origin::layout ? -GameModule::maxScreenOffset : 0;
    return (side == Side::right ? gameObj.OFFSCREEN_RIGHT : gameObj.OFFSCREEN_LEFT - GameModule::maxScreenWidth) -
           artLeft;
}

void Station::blurEdge(Side side) {
    removeBlur();
    const bool isLeft = side == Side::left;
    blurClip =
        ClipUtility::makeClip(gameObj.runtime.library, isLeft ? "blurLeftEdgeMC" : "blurRightEdgeMC", false, false);
    blurClip->x = (isLeft ? gameObj.OFFSCREEN_LEFT : gameObj.OFFSCREEN_RIGHT) - shownX();
    clip->addChild(blurClip);
}

void Station::removeBlur() {
    if (blurClip) std::exchange(blurClip, nullptr)->removeFromParent();
}

void Station::stepSlide() {
    const int sign = static_cast<int>(transitionDir);
    clip->x += GameHUD::transitionSpeed * sign;
    if ((transitionTargetX - clip->x) * sign > 0) return;

    clip->x = transitionTargetX;
    removeBlur();
    if (isDeactivating())
        finishDeactivating();
    else
        finishActivating();
}

void Station::finishActivating() {
    state = State::shown;
    gameObj.hud->finishTransition();
    onArrive();
}

void Station::finishDeactivating() {
    clip->removeFromParent();
    state = State::hidden;
    onLeave();
    gameObj.hud->triggerTransition();
}

}  // namespace game
