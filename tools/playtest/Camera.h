#pragma once

#include <filesystem>
#include <map>
#include <set>
#include <string>
#include <vector>

#include "engine/display/TextField.h"
#include "playtest/Driver.h"

namespace playtest {

/// The height of the letters in layout units, once they fit: a field in a scaled group is drawn smaller than it is set.
[[nodiscard]] double drawnSize(const Driver& driver, engine::TextField& field);

/// Writes named pictures of the game into a folder, and notes any text in them that is too small to read.
class Camera {
public:
    static constexpr double smallestReadable = 9;  ///< layout units

    Camera(Driver& driver, std::filesystem::path folder);

    /// Looks at the screen. A second look replaces the first.
    void expose();
    /// Writes the last look as NAME.png.
    void keep(const std::string& name);
    void shoot(const std::string& name);

    [[nodiscard]] std::size_t picturesTaken() const { return names.size(); }
    /// A line for each text that was set too small, naming the first picture that shows it.
    [[nodiscard]] std::vector<std::string> smallPrint() const;

private:
    Driver& driver;
    std::filesystem::path folder;
    engine::Pixels film;
    std::vector<std::string> smallOnFilm;
    std::set<std::string> names;
    std::map<std::string, std::string> pictureOfSmallText;
};

}  // namespace playtest
