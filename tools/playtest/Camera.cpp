/*
 * Looks at the running game and files what it saw as named pictures. `expose` captures the pixels
 * and lists the undersized texts of the same moment; `keep` writes that look under a name, so it
 * relies on an `expose` before it.
 */
#include "playtest/Camera.h"

#include <cmath>
#include <iomanip>
#include <sstream>

namespace playtest {
namespace {

std::string describe(double size, const engine::TextField& field) {
    std::ostringstream line;
    // Two significant digits: 8.46 reads 8.5, and 8.96 reads 9 although it counted as too small.
    line << std::quoted(field.text()) << " is set at " << std::setprecision(2) << size << " units";
    return line.str();
}

}  // namespace

double drawnSize(const Driver& driver, engine::TextField& field) {
    // Measures how long one unit of height becomes in the layout, which works for a turned field
    // too: size 12 at half scale gives 6.
    const engine::Point top = driver.inLayout(field, {0, 0});
    const engine::Point below = driver.inLayout(field, {0, 1});
    return field.fittedSize() * std::hypot(below.x - top.x, below.y - top.y);
}

Camera::Camera(Driver& driver, std::filesystem::path folder) : driver(driver), folder(std::move(folder)) {
    std::filesystem::create_directories(this->folder);
}

void Camera::expose() {
    film = driver.platform.screenshot();
    smallOnFilm.clear();
    driver.forEachShown([this](engine::DisplayObject& object) {
        auto* field = dynamic_cast<engine::TextField*>(&object);
        if (!field || field->text().empty()) return;
        if (const double size = drawnSize(driver, *field); size < smallestReadable)
            smallOnFilm.push_back(describe(size, *field));
    });
}

void Camera::keep(const std::string& name) {
    platform::savePng(film, folder / (name + ".png"));
    names.insert(name);
    for (const std::string& text : smallOnFilm) pictureOfSmallText.try_emplace(text, name);
}

void Camera::shoot(const std::string& name) {
    expose();
    keep(name);
}

std::vector<std::string> Camera::smallPrint() const {
    std::vector<std::string> lines;
    for (const auto& [text, picture] : pictureOfSmallText) lines.emplace_back(picture).append(": ").append(text);
    // The map runs in order of text, so this puts the lines in order of picture name.
    std::ranges::sort(lines);
    return lines;
}

}  // namespace playtest
