#pragma once

#include <filesystem>
#include <functional>
#include <memory>
#include <optional>
#include <string>

#include "engine/graphics/Geometry.h"

namespace engine {

class Canvas;

enum class Font { body, heading };

struct TextStyle {
    Font font = Font::body;
    double size = 12;
    Color color = 0x3b1f3a;
    std::optional<Color> outline;
    double outlineWidth = 1.5;  ///< beyond the letters' edge
    double align = 0.5;         ///< 0 left, 0.5 centre, 1 right
    double valign = 0.5;        ///< 0 top, 0.5 middle, 1 bottom
    bool wrap = false;
    bool markup = false;  ///< <b>bold</b> and <br> are understood, and the rest is set lighter
};

/// A text laid out in its field.
struct SetText {
    Rect ink;
    double size = 0;  ///< smaller than the style's when the text had to shrink
    std::function<void(Canvas&)> paint;
};

/// Lays text out with the fonts of one folder and no others, so that it looks the same on every machine.
class Typesetter {
public:
    explicit Typesetter(std::filesystem::path fontFolder);
    ~Typesetter();

    /// Shrinks the text as far as it must to fit the field.
    [[nodiscard]] SetText set(const std::string& text, const TextStyle& style, double width, double height);

private:
    struct Fonts;

    std::filesystem::path folder;
    std::unique_ptr<Fonts> fonts;  ///< loaded by the first text
};

}  // namespace engine
