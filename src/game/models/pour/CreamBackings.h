#pragma once

#include <array>
#include <map>
#include <string>
#include <vector>

#include "engine/graphics/Image.h"

namespace game {

class GameModule;

/// The coats that lie behind the pieces of each cream. They are read and cut before the day, so that no pour waits.
class CreamBackings {
public:
    /// A picture for each frame of the cream's own sheet.
    using Coat = std::vector<engine::ImagePtr>;

    /// From the back: the outline, the outline where the glass lies over it, and the shade.
    using Coats = std::array<Coat, 3>;
    enum CoatName : std::size_t { outline, outlineBehindGlass, shade };

    explicit CreamBackings(const GameModule& gameObj);

    /// Empty coats for what is no cream.
    [[nodiscard]] const Coats& of(const std::string& topping) const;

private:
    std::map<std::string, Coats> byCream;
};

}  // namespace game
