/*
 * Lets one of a fixed set of codes be picked by pressing its button, and turns the pick into a
 * player name. A press goes through choose, which stores the code and redraws the buttons;
 * playerName reads what was stored.
 */
#include "game/screens/title/CheatPanel.h"

namespace game {
namespace {

constexpr int normalFrame = 1;
constexpr int chosenFrame = 2;

}  // namespace

CheatPanel::CheatPanel(engine::Clip& panel) : panel(panel) {
    for (const std::string_view code : possibleCheats)
        listeners += buttonOf(code).onMouseDown([this, code](const auto&) { choose(code); });
    showChoice();
}

std::optional<std::string> CheatPanel::playerName() const {
    if (useCheatCode.empty()) return std::nullopt;

    const std::string code(useCheatCode);
    return code == DeveloperCode::rank ? code + std::to_string(useCodeRank) : code;
}

engine::Clip& CheatPanel::buttonOf(std::string_view code) const {
    return panel.clip("cheat_" + std::string(code));
}

void CheatPanel::choose(std::string_view code) {
    // The first press on the rank button only selects it, giving the code followed by 1; the next
    // press gives 2. Choosing another code in between keeps the count.
    if (code == DeveloperCode::rank && code == useCheatCode) ++useCodeRank;
    useCheatCode = code;
    showChoice();
}

void CheatPanel::showChoice() {
    for (const std::string_view code : possibleCheats)
        buttonOf(code).gotoAndStop(code == useCheatCode ? chosenFrame : normalFrame);
    buttonOf(DeveloperCode::rank).text("num_txt").setText(std::to_string(useCodeRank));
}

}  // namespace game
