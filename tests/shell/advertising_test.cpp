/*
 * Plays through the shell with advertisements on and checks when they appear, what they pay and
 * what is asked of the service. Some tests run on the house advertisements and others pass in a
 * network that records its calls and never has anything ready. Time matters throughout: touch acts
 * without letting the screen settle, which is how a test gets in while something is still running.
 */
#include "tests/shell/shell_test.hpp"

namespace latchwick {
namespace {

using testing::ElementsAre;

/// Writes down the calls, and never has anything to show.
struct EmptyNetwork final : AdService {
    void start(Stage& /*stage*/, const std::string& id) override { calls.push_back("start " + id); }
    void listen(Events /*events*/) override { calls.emplace_back("listen"); }
    void setUpBanner(const std::string& unit, BannerSize /*size*/) override { calls.push_back("banner is " + unit); }
    void requestBanner() override { calls.emplace_back("request banner"); }
    void placeBanner(Point /*topLeft*/) override { calls.emplace_back("place banner"); }
    void setUpInterstitial(const std::string& unit) override { calls.push_back("interstitial is " + unit); }
    void requestInterstitial() override { calls.emplace_back("request interstitial"); }
    bool interstitialLoaded() const override { return false; }
    void showInterstitial() override { calls.emplace_back("show interstitial"); }
    void requestRewardedVideo(const std::string& unit) override { calls.push_back("request video " + unit); }
    bool rewardedVideoReady() const override { return false; }
    void showRewardedVideo() override { calls.emplace_back("show video"); }

    std::vector<std::string> calls;
};

class Ads : public ShellTest {
protected:
    Ads() {
        // These values stand for a system that shows advertisements; a test that needs another
        // changes them before it launches.
        settings = {.adApplicationId = "A",
                    .bannerUnit = "B",
                    .interstitialUnit = "I",
                    .rewardedVideoUnit = "V",
                    .operatingSystem = "Android"};
    }

    /// Four escapes and the one loader animation among them make five opportunities.
    void playToTheFifthOpportunity() {
        for (int round = 1; round <= 4; ++round) {
            thumb().settle();
            // A failed ASSERT leaves only this helper, and the test that called it carries on.
            ASSERT_FALSE(sees("interstitial"));
            tap("S1");
            escape();
        }
        // A fixed wait is used because settling would run past the moment when the cover is up and
        // the interstitial has not yet appeared.
        wait(70);
    }

    EmptyNetwork network;
};

TEST_F(Ads, EveryFifthOpportunityShowsAnInterstitialBehindTheCover) {
    launchToChooser();
    EXPECT_TRUE(sees("banner"));
    playToTheFifthOpportunity();
    EXPECT_TRUE(sees("adblock"));
    // The cover takes this touch, so the chooser stays on screen and no level opens.
    touch("S1");
    EXPECT_EQ(screen(), "level");
    EXPECT_FALSE(sees("interstitial"));

    thumb().settle();
    tap("interstitial.close_bt");
    EXPECT_FALSE(sees("adblock"));
    // The next interstitial is already loaded once this one is closed.
    EXPECT_TRUE(houseAds->interstitialLoaded());
}

TEST_F(Ads, VideoPaysOnceADayAndOnlyWhenWatchedToItsEnd) {
    launchToChooser();
    tap("level.earn_bt");
    touch("coinoption.mc2");
    // The video is still running after this wait, so closing it pays nothing and does not use up
    // the day's offer.
    wait(100);
    tap("rewarded.close_bt");
    EXPECT_EQ(savedCoins(), 100);

    tap("videoOffer_mc");
    tap("rewarded.close_bt");
    // Here the tap let the video reach its end before it was closed, which pays 25.
    EXPECT_EQ(savedCoins(), 125);
    EXPECT_EQ(coinsOn("purchasepanel"), "125");
    EXPECT_EQ(clip("mc3").currentFrame(), 2);

    // The first round launches again on the same day and is refused, which shows that the day is
    // remembered in the save. The second moves the date on and is paid: 125 + 25 = 150.
    for (const bool nextDay : {false, true}) {
        if (nextDay) ++today;
        launchToChooser();
        tap("level.earn_bt");
        tap("coinoption.mc2");
        EXPECT_EQ(sees("giftnotget"), !nextDay);
        EXPECT_EQ(savedCoins(), nextDay ? 150 : 125);
    }
}

TEST_F(Ads, NetworkWithNothingToShowIsAskedAgainAndHoldsNothingUp) {
    launchToChooser(&network);
    EXPECT_THAT(network.calls, ElementsAre("start A", "listen", "banner is B", "interstitial is I", "request video V",
                                           "request interstitial", "request banner"));
    // Forgetting the calls made at launch leaves only those caused by play for the last check.
    network.calls.clear();
    playToTheFifthOpportunity();
    thumb().settle();
    EXPECT_FALSE(sees("adblock"));

    tap("level.earn_bt");
    tap("coinoption.mc2");
    tap("reward_mc.close_bt");
    EXPECT_FALSE(sees("reward_mc"));
    // With nothing loaded, neither show call is made. The fifth opportunity and the tap on the
    // video offer each lead to one new request instead.
    EXPECT_THAT(network.calls, ElementsAre("request interstitial", "request video V"));
}

TEST_F(Ads, OtherSystemsNeverCallTheService) {
    settings.operatingSystem = "Linux";
    launchToChooser(&network);
    playToTheFifthOpportunity();
    EXPECT_FALSE(sees("adblock"));
    tap("level.earn_bt");
    tap("coinoption.mc2");
    EXPECT_TRUE(sees("reward_mc"));
    // Not even start may be called. The player still gets the reward_mc panel when asking for a
    // video.
    EXPECT_TRUE(network.calls.empty());
}

}  // namespace
}  // namespace latchwick
