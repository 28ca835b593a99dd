#pragma once

#include "engine/display/Shape.h"
#include "game/models/CupContents.h"
#include "game/models/IceCreamStream.h"
#include "game/models/SheetLease.h"

namespace game {

class GameModule;

/// The three pours of one cup, with the pictures and sheets that show them. It tells the build station when an
/// ingredient's sheets are in, when a machine may stop and when a pour is done.
class CupFilling {
public:
    static constexpr int blendBitmapWidth = 166;
    static constexpr int totalMixableFrames = 5;
    static constexpr int totalSyrupFrames = 8;

    /// Fills `contents`, and draws in `inside`, whose origin is the cup's bottom.
    CupFilling(GameModule& gameObj, CupContents& contents, engine::Container& inside);

    /// Each replaces an earlier choice, which then never reports ready.
    void setMixable(const std::string& id);
    void setSyrup(const std::string& id);

    void startPouringIceCream(double fraction);
    void startPouringMixable(double fraction);
    void startPouringSyrup(double fraction);
    void update();

    /// Ends any pour or load at once, without a word to the station.
    void cleanupForTrash();

    /// One frame on a blender: the fill follows the rising surface, and the layer of mix-in sinks into it.
    void stir();

    /// Both need their ingredient to have been chosen.
    [[nodiscard]] const SheetPtr& mixableBlendSheet() const { return mixableBlend->sheet(); }
    [[nodiscard]] const SheetPtr& syrupBlendSheet() const { return syrupBlend->sheet(); }

private:
    enum class Pour { none, iceCream, mixable, syrup };

    void loadInTurn(std::vector<SheetPtr> sheets, std::function<void()> whenLoaded);
    [[nodiscard]] engine::BitmapPtr addUnderFill(const SheetLease& lease);
    void startFalling(const SheetLease& lease);
    void stepIceCream();
    void raiseIceCream();
    void stepMixable();
    void stepSyrup();

    /// How far the top of what falls lies below the surface.
    [[nodiscard]] double fallenDepth() const { return falling->y + iceCreamAmountTarget; }

    GameModule& gameObj;
    CupContents& contents;
    engine::Container& inside;

    Pour pour = Pour::none;
    double iceCreamAmountTarget = 0;
    double fillSpeed = 0;
    double mixableLayerTarget = 0;

    std::optional<IceCreamStream> stream;
    std::shared_ptr<engine::Shape> iceCreamClip;
    engine::BitmapPtr falling;
    engine::BitmapPtr layer;

    std::optional<SheetLease> mixableLayer;
    std::optional<SheetLease> mixableFalling;
    std::optional<SheetLease> mixableBlend;
    std::optional<SheetLease> syrupFalling;
    std::optional<SheetLease> syrupBlend;
    engine::Connection loading;
};

}  // namespace game
