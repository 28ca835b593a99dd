#pragma once

#include "engine/graphics/DrawList.h"

namespace engine {

/// A picture or a fill of a draw list, with all that decides what it leaves on the target.
struct Mark {
    DrawCommand command;
    Rect clip;                      ///< what the masks around it leave open
    std::vector<DrawImage> shapes;  ///< of those masks

    Rect area;                ///< the whole pixels that it can touch
    Rect solid;               ///< whole pixels in which it hides all that lies beneath
    std::size_t index = 0;    ///< in the list
    std::vector<Rect> shown;  ///< the parts of its area that no visible mark above it hides; they do not overlap
};

/// Whether it paints, rather than opens or closes a mask.
[[nodiscard]] inline bool isMark(const DrawCommand& command) {
    return std::holds_alternative<DrawImage>(command) || std::holds_alternative<FillRect>(command);
}

/// The marks that can be seen within `target`, from bottom to top.
[[nodiscard]] std::vector<Mark> visibleMarks(const DrawList& list, const Rect& target);

/// The areas of `target` outside which the two give the same picture. They do not overlap.
[[nodiscard]] std::vector<Rect> changedAreas(const std::vector<Mark>& before, const std::vector<Mark>& after,
                                             const Rect& target);

}  // namespace engine
