// Renders frames of a library clip side by side, to judge art without playing up to it.

#include <cstdio>

#include <CLI/CLI.hpp>

#include "engine/display/Bitmap.h"
#include "engine/display/Shape.h"
#include "platform/headless/HeadlessPlatform.h"

namespace {

// In the clip's units: x from -80 to 560 and y from 0 to 320.
constexpr engine::Rect artArea{-80, 0, 640, 320};
constexpr engine::Color backdrop = 0xbfd3d9;

struct Request {
    std::string clip;
    std::string out;
    std::vector<int> frames{1};
    int columns = 1;
    double scale = 2;
    std::pair<double, double> origin{0, 0};
    std::filesystem::path assets = VELLORA_ASSET_DIR;
};

/// Plays the clip up to the frame, past any stops, so that its children's timelines have run too.
void playTo(engine::Runtime& runtime, engine::Clip& clip, int frame) {
    // A new clip already stands at frame 1, so frame 1 needs no step and frame 20 needs 19.
    for (int played = 1; played < frame; ++played) {
        clip.play();
        runtime.runFrame();
    }
}

// Draws each requested frame into an image of its own, lays the images out as a grid on the stage,
// and saves the stage as one picture.
void render(const Request& request) {
    const int count = static_cast<int>(request.frames.size());
    // Rounds up, so that a last row that is not full still gets its place: 5 frames in 2 columns
    // need 3 rows. `columns` must be at least 1, which the option's check ensures.
    const int rows = (count + request.columns - 1) / request.columns;
    // At a scale of 2, a cell is 1280 by 640 pixels, so 2 columns and 3 rows make a picture of
    // 2560 by 1920.
    platform::HeadlessPlatform headless({.assetFolder = request.assets,
                                         .width = static_cast<int>(artArea.width * request.scale) * request.columns,
                                         .height = static_cast<int>(artArea.height * request.scale) * rows,
                                         .layoutHeight = artArea.height * rows});
    engine::Runtime& runtime = headless.runtime;

    for (int i = 0; i < count; ++i) {
        engine::Container scene;
        scene.add<engine::Shape>()->fillRect(artArea, backdrop);
        // Each cell gets a new clip that plays from its start, so the frames may be asked for in
        // any order and more than once.
        const engine::ClipPtr clip = runtime.library.makeClip(request.clip);
        clip->moveTo({request.origin.first, request.origin.second});
        scene.addChild(clip);
        playTo(runtime, *clip, request.frames[i]);

        const auto image = runtime.makeImage(static_cast<int>(artArea.width), static_cast<int>(artArea.height));
        // Shifts the scene 80 to the right, so that the left edge of the art area, at -80, falls
        // on the image's edge at 0. Anything outside the area is cut off.
        scene.drawInto(*image, {-artArea.x, -artArea.y});
        const auto cell = runtime.stage.add<engine::Bitmap>(image);
        // Fills the grid row by row: with 2 columns, the fourth frame has `i` at 3 and lands in
        // column 1 of row 1, both counted from 0.
        const int column = i % request.columns;
        const int row = i / request.columns;
        cell->setScale(request.scale);
        cell->moveTo({column * cell->width(), row * cell->height()});
    }
    // Only now are all cells on the stage.
    headless.saveScreenshot(request.out);
}

}  // namespace

int main(int argc, char** argv) {
    try {
        Request request;
        CLI::App options("Renders a clip of the library, x from -80 to 560, to a PNG file.");
        options.add_option("clip", request.clip, "The clip's name")->required();
        options.add_option("out", request.out, "The file to write")->required();
        // Replaces the default of frame 1 alone. Cells follow the order given here.
        options.add_option("--frames", request.frames, "The frames to show, as 1,20,40")->delimiter(',');
        options.add_option("--columns", request.columns, "Frames in a row")->check(CLI::PositiveNumber);
        options.add_option("--scale", request.scale, "Pixels to the unit")->check(CLI::PositiveNumber);
        options.add_option("--at", request.origin, "Where the clip's origin goes, as X,Y")->delimiter(',');
        options.add_option("--assets", request.assets, "The baked assets");
        // Returns from `main` by itself on a bad argument or a call for help, so rendering starts
        // only with valid options.
        CLI11_PARSE(options, argc, argv);
        render(request);
        return 0;
    } catch (const std::exception& error) {
        std::fprintf(stderr, "%s\n", error.what());
        return 1;
    }
}
