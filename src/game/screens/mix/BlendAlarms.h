#pragma once

#include <array>

#include "engine/display/Bitmap.h"
#include "engine/display/Container.h"
#include "engine/system/Audio.h"
#include "game/models/CachedBitmapSheet.h"
#include "game/screens/mix/MixLayout.h"

namespace game {

class GameModule;

/// The alarms that the shop sells, one for each blend. The player drags one from its tray onto a blender, where a copy
/// stays and rings once the cup below has reached that blend.
class BlendAlarms {
public:
    /// The value is the quarter of a full blend at which it rings.
    enum class Kind { chunky = 1, regular, smooth };

    BlendAlarms(GameModule& gameObj, engine::Container& holder);

    /// Shows those that the player has bought.
    void showOwned();

    /// For a blender whose cup is blending: rings if its alarm's mark has been reached.
    void check(int blender, double progress);

    /// The cup has been lifted. The alarm stays for the next one.
    void silence(int blender);

    void removeBlenderTimer(int blender);

    /// Every frame: alarms that have been let go slide back to their trays.
    void returnToTrays();

    /// Only while the station is shown: the alarms on the blenders settle, shake or fly off.
    void animate();

    void destroy();

    [[nodiscard]] bool isAnyOwned() const;
    [[nodiscard]] std::optional<Kind> kindOn(int blender) const { return stuck.at(blender).kind; }
    [[nodiscard]] bool isRinging(int blender) const { return stuck.at(blender).isRinging; }

private:
    /// An alarm's picture with its bell on top.
    struct Figure {
        std::shared_ptr<engine::Container> clip;
        engine::BitmapPtr body;
        engine::BitmapPtr bell;
    };

    struct Stuck {
        Figure figure;
        std::optional<Kind> kind;
        bool isRinging = false;
        int bellFrame = 0;
    };

    struct Loose {
        Figure figure;
        Kind kind = Kind::chunky;
        engine::BitmapPtr tray;
        double homeY = 0;
        engine::Connection drag;
        engine::Connection release;
    };

    [[nodiscard]] bool isOwned(Kind kind) const;
    [[nodiscard]] Figure makeFigure(engine::Container& holder) const;
    [[nodiscard]] engine::ImagePtr pictureOf(Kind kind) const;
    [[nodiscard]] engine::Point homeOf(const Loose& alarm) const;
    void grabTimer(Loose& alarm, engine::PointerId pointer);
    void releaseTimer(Loose& alarm);
    void setBlenderTimer(int blender, Kind kind);
    void updateAlarmSound();

    GameModule& gameObj;
    SheetPtr bellSheet;
    std::array<Stuck, MixLayout::numBlenders> stuck;
    std::array<Loose, 3> loose;
    engine::SoundChannelPtr ringing;
    engine::Connections listeners;
};

}  // namespace game
