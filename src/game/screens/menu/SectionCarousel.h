#pragma once

#include "engine/display/Container.h"

namespace game {

/// The pause menu's sections, from left to right.
enum class MenuSection { info, customers, badges, help, credits };

/// Shows one of the pause menu's sections at a time, lights its mark and has the arrows name its neighbours. The
/// sections form a ring.
class SectionCarousel {
public:
    /// Starts to bring in the first section.
    explicit SectionCarousel(engine::Container& menu);

    /// The next section enters from the right, the previous one from the left.
    void showNext() { setSection(shown + 1, 1); }
    void showPrevious() { setSection(shown - 1, -1); }

    /// One frame of the slide.
    void step();

    [[nodiscard]] MenuSection section() const { return static_cast<MenuSection>(shown); }

private:
    void setSection(int position, int direction);

    engine::Container& menu;
    int shown = 0;
    engine::DisplayObject* sectionClip = nullptr;
};

}  // namespace game
