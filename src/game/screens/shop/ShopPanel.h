#pragma once

#include <cstdint>

#include "engine/display/Clip.h"

namespace game {

struct Upgrade;

/// One of the shop's three places for an upgrade.
class ShopPanel {
public:
    explicit ShopPanel(engine::Clip& clip) : clip(clip) {}

    /// With the Buy button if the tips cover the price, and otherwise with the sign that asks for more.
    void offer(const Upgrade& upgrade, std::int64_t tips);
    /// Bought during this visit; `isSaved` false while the slot does not hold the purchase yet.
    void showPurchased(const Upgrade& upgrade, bool isSaved);
    void hide() { clip.visible = false; }

private:
    void show(const Upgrade& upgrade, std::string_view picture);

    engine::Clip& clip;
};

}  // namespace game
