#pragma once

#include "engine/display/Clip.h"

namespace game {

class GameModule;

/// The board of buttons that comes down for the choice of a mix-in or a syrup. Locked ones are blank.
class IngredientPanel {
public:
    using Listener = std::function<void(const std::string& id)>;

    /// Each button is named by its id.
    IngredientPanel(GameModule& gameObj, engine::Clip& clip, const std::vector<std::string>& ids,
                    const Listener& onChoice);

    void animate(bool isWanted);
    void destroy() { listeners.clear(); }

    /// None for an id that is not on this panel.
    [[nodiscard]] std::optional<engine::Point> centreOf(std::string_view id) const;

    [[nodiscard]] static std::string buttonSheet(const std::string& id) { return "buttons/" + id + "_button"; }

private:
    engine::Clip& clip;
    engine::Connections listeners;
};

}  // namespace game
