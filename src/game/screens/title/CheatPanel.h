#pragma once

#include <array>
#include <optional>

#include "engine/display/Clip.h"
#include "game/data/DeveloperCodes.h"

namespace game {

/// The developer mode's choice of where a new career starts. A code once chosen can be changed but not taken back.
class CheatPanel {
public:
    explicit CheatPanel(engine::Clip& panel);
    CheatPanel(const CheatPanel&) = delete;
    CheatPanel& operator=(const CheatPanel&) = delete;

    /// The player name that asks for the chosen start; none while no code is chosen.
    [[nodiscard]] std::optional<std::string> playerName() const;

private:
    static constexpr std::array possibleCheats{DeveloperCode::rank, DeveloperCode::bronze, DeveloperCode::gold};

    [[nodiscard]] engine::Clip& buttonOf(std::string_view code) const;
    void choose(std::string_view code);
    void showChoice();

    engine::Clip& panel;
    std::string_view useCheatCode;
    int useCodeRank = 1;
    engine::Connections listeners;
};

}  // namespace game
