#pragma once

#include "game/models/Cup.h"

namespace game {

/// Cups on their way out of a station. Each takes itself off the list when it arrives.
class CupList {
public:
    void add(Cup& cup) { cups.push_back(cup.shared_from_this()); }

    void remove(const Cup& cup) {
        std::erase_if(cups, [&](const CupPtr& held) { return held.get() == &cup; });
    }

    void update() {
        const std::vector<CupPtr> stepped(cups.rbegin(), cups.rend());
        for (const CupPtr& cup : stepped) cup->updateCup();
    }

    void destroy() {
        for (const CupPtr& cup : std::exchange(cups, {})) cup->destroy();
    }

private:
    std::vector<CupPtr> cups;
};

}  // namespace game
