#pragma once

#include <span>

#include "engine/display/Bitmap.h"
#include "engine/display/Container.h"
#include "game/models/CachedBitmapSheet.h"

namespace game {

class GameModule;

/// The player's worker, as the screens between days show them.
class WorkerPicture {
public:
    enum class Pose { standing, cheering };

    /// A standing worker's moods, as the frames that play them.
    using Mood = std::span<const int>;
    static const Mood happyAnim;
    static const Mood okAnim;
    static const Mood sadAnim;

    WorkerPicture(GameModule& gameObj, Pose pose, engine::Container& holder, engine::Point place);

    /// Starts the mood, which `step` then plays. Its last frame stays.
    void express(Mood mood) { framesToCome = mood; }
    void step();

    const engine::BitmapPtr bitmap;

private:
    void showFrame(int frame);

    SheetPtr sheet;
    Mood framesToCome;
};

}  // namespace game
