/*
 * Wraps the section index round the ring, sets the chosen clip one screen width off on the side it
 * enters from, and leaves step() to ease it to x 0.
 */
#include "game/screens/menu/SectionCarousel.h"

#include <array>

#include "engine/display/Clip.h"
#include "game/api/utils/Motion.h"
#include "game/core/GameModule.h"

namespace game {
namespace {

/// The names of the sections' clips, in the order of MenuSection.
constexpr std::array sections{"info", "customers", "badges", "help", "credits"};
constexpr int sectionCount = sections.size();

constexpr int plainMark = 1;
constexpr int litMark = 2;

}  // namespace

SectionCarousel::SectionCarousel(engine::Container& menu) : menu(menu) {
    setSection(0, 1);
}

void SectionCarousel::step() {
    Motion::easeTo(sectionClip->x, 0);
}

void SectionCarousel::setSection(int position, int direction) {
    // Adding the count keeps the remainder from going negative: back from 0 gives (-1 + 5) % 5 =
    // 4, and on from 4 gives 10 % 5 = 0.
    shown = (position + sectionCount) % sectionCount;
    sectionClip = &menu.child(sections[shown]);
    sectionClip->x = direction * GameModule::maxScreenWidth;

    for (const std::string name : sections) {
        const bool isShown = name == sections[shown];
        menu.child(name).visible = isShown;
        menu.clip("label_" + name).gotoAndStop(isShown ? litMark : plainMark);
    }
    for (const auto* arrow : {"left_btn", "right_btn"}) menu.clip(arrow).gotoAndStop(shown + 1);
}

}  // namespace game
