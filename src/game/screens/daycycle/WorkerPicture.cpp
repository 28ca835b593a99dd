/*
 * Shows one frame at a time from the character's cached sheet, which the pose chooses. `express`
 * replaces the queue of frames, and each `step` shows its front frame and drops it; an empty queue
 * leaves the picture as it is.
 */
#include "game/screens/daycycle/WorkerPicture.h"

#include <array>

#include "game/core/GameModule.h"
#include "game/data/UserData.h"
#include "game/managers/BitmapManager.h"

namespace game {
namespace {

constexpr std::array happyFrames{0, 1, 1, 2, 2, 3};
constexpr std::array okFrames{0, 4, 4, 5, 5, 6, 6, 7, 7, 7, 8, 8, 8, 7, 7, 7, 8, 8, 8, 7, 7, 7, 8, 8, 8, 7, 7, 7, 8};
constexpr std::array sadFrames{0, 9, 9, 10, 10, 11, 11, 12};

}  // namespace

// The moods are views, not copies. They stay valid because the arrays above have static storage,
// and `step` shortens just its own view of them.
const WorkerPicture::Mood WorkerPicture::happyAnim = happyFrames;
const WorkerPicture::Mood WorkerPicture::okAnim = okFrames;
const WorkerPicture::Mood WorkerPicture::sadAnim = sadFrames;

WorkerPicture::WorkerPicture(GameModule& gameObj, Pose pose, engine::Container& holder, engine::Point place)
    : bitmap(holder.add<engine::Bitmap>()),
      sheet(gameObj.bitmapManager->getCachedSheet(gameObj.userData->whichCharacter() +
                                                  (pose == Pose::standing ? "_stand_sheet" : "_levelup_sheet"))) {
    bitmap->moveTo(place);
    showFrame(0);
}

void WorkerPicture::step() {
    if (framesToCome.empty()) return;

    showFrame(framesToCome.front());
    framesToCome = framesToCome.subspan(1);
}

void WorkerPicture::showFrame(int frame) {
    if (sheet) bitmap->image = sheet->getBitmapData(frame);
}

}  // namespace game
