/*
 * Reads settings from a game folder and a user folder inside a scratch folder, and checks which
 * value wins and what is logged. The built-in values come first, the game's file may replace them,
 * and the user's file has the last word. The log is part of the contract: a rejected entry costs
 * one line there and leaves the earlier value standing.
 */
#include <gmock/gmock.h>

#include <algorithm>

#include "platform/settings_file.hpp"
#include "tests/support/scratch_folder.hpp"

namespace latchwick {
namespace {

using testing::HasSubstr;

class SettingsTest : public testing::Test {
protected:
    Settings read() { return readSettings(folder / "game", folder / "user", "Linux", log); }
    long linesLogged() const { return std::ranges::count(log.str(), '\n'); }

    ScratchFolder folder;
    std::ostringstream log;
};

TEST_F(SettingsTest, ShippedFileStatesTheDefaults) {
    // Neither settings file exists yet, so this gives the built-in values, and a missing file logs
    // nothing.
    const Settings builtIn = read();
    std::filesystem::create_directory(folder / "game");
    std::filesystem::copy(SOURCE_DIR "/app/settings.toml", folder / "game");
    const Settings shipped = read();
    EXPECT_EQ(log.str(), "");
    EXPECT_EQ(shipped.walkthroughLinks.values, builtIn.walkthroughLinks.values);
    // The shipped links are relative, and they resolve against the game folder, not the working
    // directory.
    EXPECT_EQ(shipped.walkthroughLinks[50], "file://" + (folder / "game/walkthroughs/Level50.webm").string());
    EXPECT_EQ(shipped.operatingSystem, "Linux");
    EXPECT_EQ(shipped.moreGamesLink, "");
}

TEST_F(SettingsTest, UserOverridesKeyByKeyAndABadLineCostsOnlyItself) {
    folder.write("game/settings.toml", "ad_banner_unit = 'a'\nad_application_id = 'b'\nad_interstitial_unit = 'c'\n");
    folder.write("user/settings.toml",
                 "ad_banner_unit = 'café'  # à moi\r\n"
                 "ad_application_id = \"cut sho\n"
                 "ad_interstitial_unit = 7\n"
                 "walkthrough_51 = ''\n"
                 "walkthrough_2 = ''\n"
                 "operating_system = 'Android'");
    const Settings settings = read();
    EXPECT_EQ(settings.bannerUnit, "café");
    EXPECT_EQ(settings.adApplicationId, "b");
    EXPECT_EQ(settings.interstitialUnit, "c");
    EXPECT_EQ(settings.walkthroughLinks[2], "");
    EXPECT_EQ(settings.operatingSystem, "Android");
    // The string cut short, the number where text belongs and the walkthrough numbered 51 are
    // logged with their line numbers. The empty walkthrough_2 is a valid value that removes the
    // link.
    EXPECT_EQ(linesLogged(), 3);
    for (const char* line : {":2: ", ":3: ", ":4: "})
        EXPECT_THAT(log.str(), HasSubstr("user/settings.toml" + std::string(line)));
}

TEST_F(SettingsTest, GarbageIsOneLine) {
    std::string noise;
    // 37 is odd, so 256 steps give every byte value once. The noise thus holds dozens of line
    // breaks, yet may cost only one line of log.
    for (int i = 0; i < 20'000; ++i) noise += static_cast<char>(i * 37);
    // The last key holds an escaped line break, which must not split the message that quotes it.
    for (const std::string& garbage : {noise, std::string(1'000'000, 'x'), std::string(R"("a\nb" = '')")}) {
        log.str("");
        folder.write("user/settings.toml", garbage);
        EXPECT_EQ(read().operatingSystem, "Linux");
        EXPECT_EQ(linesLogged(), 1) << log.str();
    }
}

}  // namespace
}  // namespace latchwick
