// The gem vault bears the maker's plaque. A tap on it opens the maker's site in the browser, and only there.

#include <gmock/gmock.h>

#include <algorithm>

#include "tests/support/headless_game.hpp"

namespace latchwick {
namespace {

using testing::ElementsAre;
using testing::HasSubstr;

constexpr int vault = 22;

TEST(MakersPlaque, OpensTheMakersSiteAndOnlyWhenOneIsSet) {
    FakeDevice device;
    device.settings.makerSiteLink = "https://example.org/latchwick";
    {
        HeadlessGame run(device, GAME_DIR);
        run.enterLevel(vault);
        run.thumb.tap("logo");
        EXPECT_THAT(device.openedLinks, ElementsAre("https://example.org/latchwick"));
        EXPECT_EQ(run.game.room()->view(), mainview) << "the plaque leads nowhere in the room";
    }

    device.openedLinks.clear();
    device.log.str("");
    device.settings.makerSiteLink = "";
    HeadlessGame unset(device, GAME_DIR);
    unset.enterLevel(vault);
    unset.thumb.tap("logo");
    EXPECT_TRUE(device.openedLinks.empty());
    EXPECT_THAT(device.log.str(), HasSubstr("link"));
    EXPECT_EQ(std::ranges::count(device.log.str(), '\n'), 1);
}

}  // namespace
}  // namespace latchwick
