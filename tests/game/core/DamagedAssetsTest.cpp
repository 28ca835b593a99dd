/*
 * Starts the whole game on a folder of assets in which chosen files are missing, cut short or
 * replaced. A clip that cannot be made must end the start with an error naming it, while a lost
 * picture or sound is logged and the game goes on. The folder is made of symbolic links, and a
 * link is turned into a real folder only on the path to a changed file. Each test therefore makes
 * its folder first, damages it, and only then starts the game.
 */
#include <fstream>

#include <gmock/gmock.h>
#include <nlohmann/json.hpp>

#include "game/Main.h"
#include "platform/headless/HeadlessPlatform.h"
#include "playtest/Driver.h"

namespace {

using testing::AllOf;
using testing::HasSubstr;
namespace fs = std::filesystem;

/// The packaged assets, as links, in which single files can be taken away or spoilt.
class DamagedAssets {
public:
    DamagedAssets() {
        // Clears what an earlier run with the same process number may have left. The links
        // themselves are removed, not what they point to.
        fs::remove_all(folder);
        fs::create_directories(folder);
        for (const auto& entry : fs::directory_iterator(playtest::Driver::assetFolder()))
            fs::create_symlink(entry.path(), folder / entry.path().filename());
    }
    // The destructor deletes the folder, so a copy would take it away from the other.
    DamagedAssets(const DamagedAssets&) = delete;
    DamagedAssets& operator=(const DamagedAssets&) = delete;
    ~DamagedAssets() { fs::remove_all(folder); }

    void remove(const fs::path& file) const {
        // Each folder on the way becomes one of links, so that the packaged one is left as it is.
        fs::path at = folder;
        // Works from the outside in: once "icons" is a real folder, the next part inside it is a
        // link and can be opened up in the same way. Parts already opened by an earlier call are
        // skipped.
        for (const fs::path& part : file.parent_path()) {
            at /= part;
            if (!fs::is_symlink(at)) continue;
            const fs::path packaged = fs::read_symlink(at);
            fs::remove(at);
            fs::create_directory(at);
            for (const auto& entry : fs::directory_iterator(packaged))
                fs::create_symlink(entry.path(), at / entry.path().filename());
        }
        // Removes a link, or nothing if there is no such file, which lets replace() add new files
        // as well.
        fs::remove(folder / file);
    }

    void replace(const fs::path& file, std::string_view content) const {
        // Needed first: writing through a link would overwrite the packaged file.
        remove(file);
        std::ofstream(folder / file, std::ios::binary) << content;
    }

    /// The first half of the file.
    void cut(const fs::path& file) const {
        std::ifstream whole(folder / file, std::ios::binary);
        // Read in full before replace() takes the link away.
        const std::string content{std::istreambuf_iterator<char>(whole), {}};
        replace(file, content.substr(0, content.size() / 2));
    }

    // The process number keeps test programs that run side by side apart. Within one process the
    // path is the same for every object, so only one may exist at a time.
    const fs::path folder = fs::temp_directory_path() / ("vellora-damaged-" + std::to_string(::getpid()));
};

/// The game from its start, on those assets.
struct Start {
    explicit Start(const DamagedAssets& assets)
        : platform({.assetFolder = assets.folder, .width = 568, .height = 320}),
          entry(platform.runtime, platform.services) {}

    // The order of these members matters. The log comes first so that it is there while the others
    // are built and destroyed, and the platform precedes the game, which is given its runtime and
    // services.
    playtest::ProblemLog log;
    platform::HeadlessPlatform platform;
    game::Main entry;
};

TEST(DamagedAssets, AClipThatCannotBeMadeEndsTheGameInOneLineThatNamesIt) {
    const struct {
        const char* clip;
        std::function<void(const DamagedAssets&, const fs::path&)> damage;
        const char* why;
    } cases[] = {
        {"splashScreenMC", [](auto& assets, auto& file) { assets.remove(file); }, "has no clip"},
        {"splashScreenMC", [](auto& assets, auto& file) { assets.cut(file); }, "is damaged"},
        {"splashScreenMC",
         [](auto& assets, auto& file) { assets.replace(file, R"({"children": [{"type": "picture"}]})"); },
         "is damaged"},
        {"initializeMC", [](auto& assets, auto& file) { assets.replace(file, "[]"); }, "is damaged"},
        {"border_overlay", [](auto& assets, auto& file) { assets.remove(file); }, "has no clip"},
    };
    for (const auto& [clip, damage, why] : cases) {
        // A new folder for each case, so that damage does not carry over to the next.
        const DamagedAssets assets;
        damage(assets, fs::path("clips") / (std::string(clip) + ".json"));
        // Construction is inside the callable as well, so the error counts whether it comes at the
        // start or in one of the ten frames.
        const auto startAndWait = [&] {
            Start start(assets);
            for (int frame = 0; frame < 10; ++frame) start.platform.step();
        };
        EXPECT_THAT(startAndWait, testing::ThrowsMessage<engine::MissingArt>(AllOf(HasSubstr(clip), HasSubstr(why))))
            << clip << " " << why;
    }
}

TEST(DamagedAssets, APictureOrSoundThatCannotBeMadeIsNamedOnceAndPlayGoesOn) {
    const DamagedAssets assets;
    const std::string sheets = "icons/dolvarique/assets/";
    assets.remove(sheets + "alarm_sheet.png");
    assets.cut(sheets + "alarm_chunky.png");
    assets.remove("sounds/title_music.wav");

    // The title's first picture is one that is not there, and its second one that is spoilt.
    std::ifstream file(assets.folder / "clips/splashScreenMC.json");
    nlohmann::json title = nlohmann::json::parse(file);
    std::vector<nlohmann::json*> pictures;
    // Visits a clip before its children, so the first two entries are the first two pictures in
    // the order of the file. The pointers lead into the parsed title and stay valid because only
    // the values under "file" are changed.
    const std::function<void(nlohmann::json&)> find = [&](nlohmann::json& clip) {
        if (clip.contains("file")) pictures.push_back(&clip);
        if (clip.contains("children"))
            for (nlohmann::json& child : clip.at("children")) find(child);
    };
    find(title);
    ASSERT_GE(pictures.size(), 2);
    (*pictures[0])["file"] = "clips/no_such_picture.png";
    (*pictures[1])["file"] = "clips/spoilt_picture.png";
    // Begins as a PNG file does and then breaks off, so the file is found but cannot be decoded.
    assets.replace("clips/spoilt_picture.png", "\x89PNG\r\n\x1a\n and no more");
    assets.replace("clips/splashScreenMC.json", title.dump());

    Start start(assets);
    // Every frame is drawn as well as stepped, which gives a faulty picture ten chances to be
    // reported again.
    for (int frame = 0; frame < 10; ++frame) {
        start.platform.step();
        (void)start.platform.screenshot();
    }
    EXPECT_TRUE(start.entry.gameModule.splashScreen);
    // Exactly five entries in any order: one for each damaged item, so a repeated report would
    // fail here too.
    EXPECT_THAT(start.log.problems,
                testing::UnorderedElementsAre(HasSubstr("title_music"), HasSubstr("alarm_sheet.png"),
                                              HasSubstr("alarm_chunky.png"), HasSubstr("no_such_picture.png"),
                                              HasSubstr("spoilt_picture.png")));
}

}  // namespace
