#include <fstream>
#include <vector>

#include <gmock/gmock.h>

#include "engine/Faults.h"
#include "engine/graphics/Typesetter.h"
#include "support/TemporaryFolder.h"

namespace engine {
namespace {

// A folder of fonts that cannot be listed, as on a disk that fails, costs the letters and not the game.
TEST(Typesetter, AFontFolderThatCannotBeListedIsAFaultThatPlaySurvives) {
    const TemporaryFolder root("vellora-fonts");
    const std::filesystem::path notAFolder = root.path() / "fonts";
    std::ofstream(notAFolder) << "no fonts";

    std::vector<std::string> faults;
    const FaultSink before = setFaultSink([&](const std::string& fault) { faults.push_back(fault); });
    Typesetter typesetter(notAFolder);
    EXPECT_NO_THROW(std::ignore = typesetter.set("Play", TextStyle{}, 100, 20));
    setFaultSink(before);
    EXPECT_THAT(faults, testing::ElementsAre(testing::HasSubstr("Could not list the fonts in")));
}

}  // namespace
}  // namespace engine
