/*
 * Checks how coins are earned and spent, by tapping through the panels and comparing the saved
 * balance with the numbers on screen. The tests set the date and the random number themselves, so
 * a prize or a refusal can be predicted. Launching again within a test keeps the save, which is
 * how it shows that a spin or a purchase is remembered.
 */
#include <algorithm>
#include <numeric>

#include "shell/random_number.hpp"
#include "tests/shell/shell_test.hpp"
#include "tests/support/scratch_folder.hpp"

namespace latchwick {
namespace {

using testing::ElementsAre;
using testing::Pair;
using Coins = ShellTest;

TEST_F(Coins, TabsGlideAndThePanelReopensOnTheFirst) {
    launchToChooser();
    tap("level.earn_bt");
    tap("bt2");
    EXPECT_EQ(clip("coinoption").position().x, -186);
    tap("mc3");
    tap("mc4");
    tap("bt3");
    tap("mc10");
    tap("mc11");
    // The offers tapped on the other tabs neither pay nor open the refusal panel.
    EXPECT_FALSE(sees("giftnotget"));
    EXPECT_EQ(savedCoins(), 100);

    touch("bt2");
    touch("purchasepanel.close_bt");  // in mid-glide
    tap("level.earn_bt");
    // Closing in mid-glide must not leave the tabs halfway: the panel is back at its first
    // position, and frame 2 marks bt1 as the chosen tab.
    EXPECT_EQ(clip("coinoption").position().x, 430);
    EXPECT_EQ(clip("bt1").currentFrame(), 2);
    EXPECT_EQ(clip("bt2").currentFrame(), 1);
}

TEST_F(Coins, WheelRestsOnThePrizeThatItPays) {
    const std::array prizes{25, 35, 50, 75, 90, 100, 115, 130};
    int balance = 100;
    for (int prize = 1; prize <= 8; ++prize) {
        // The wheel turns once a day, so each prize needs a day of its own.
        today = 10 + prize;
        // This runs from 0 for the first prize to 7 / 7.01, about 0.9986, for the eighth, and so
        // stays below 1.
        chance = (prize - 1) / 7.01;
        launchToChooser();
        tap("level.earn_bt");
        tap("mc1");
        tap("spinbt");
        // The balance carries over from launch to launch: after the third prize it is 100 + 25 +
        // 35 + 50 = 210.
        balance += prizes.at(prize - 1);
        EXPECT_EQ(clip("num").currentFrame(), 38 + prize);
        EXPECT_EQ(clip("num.face").currentFrame(), prize);
        EXPECT_EQ(savedCoins(), balance);
        EXPECT_EQ(coinsOn("level"), std::to_string(balance));
        EXPECT_EQ(coinsOn("purchasepanel"), std::to_string(balance));
    }
}

TEST_F(Coins, WheelSpinsOnceADayAndCannotBeLeftMidway) {
    launchToChooser();
    tap("level.earn_bt");
    tap("mc1");
    // Looking at the wheel without spinning it must not use up the day.
    tap("spinPanel.close_bt");  // leaves the offer open
    tap("mc1");

    touch("spinbt");
    // While the wheel turns, neither another spin nor the close button may have any effect. The
    // exact list of sounds below shows that the extra touches added none.
    while (clip("lockk").currentFrame() < 24) {
        touch("spinbt");
        touch("spinPanel.close_bt");
        ASSERT_TRUE(sees("spinPanel"));
        wait(1);
    }
    EXPECT_THAT(audio.effects, ElementsAre(Pair("coinbt", 2), Pair("coinbt1", 2)));
    tap("spinbt");
    tap("spinPanel.close_bt");
    // One prize of 90 was paid, and the tap on spinbt after the wheel had stopped paid nothing
    // more.
    EXPECT_EQ(savedCoins(), 190);
    EXPECT_EQ(clip("mc1").currentFrame(), 2);

    launchToChooser();
    tap("level.earn_bt");
    tap("mc1");
    EXPECT_FALSE(sees("spinPanel"));
    tap("giftnotget.close_bt");
    EXPECT_FALSE(sees("giftnotget"));
}

TEST(RandomNumber, GivesAPermutationWhoseEndsComeFirstHalfAsOften) {
    std::array<int, 8> firsts{};
    for (int step = 0; step < 14; ++step) {
        // The 14 draws lie evenly between 0 and 1. The ends, 1 and 8, come first for one draw each
        // and the six numbers between them for two each, which makes 1 + 6 * 2 + 1 = 14.
        const auto drawn = randomNumber::generateRandom(1, 8, [step] { return (step + 0.5) / 14; });
        ASSERT_THAT(drawn, testing::UnorderedElementsAre(1, 2, 3, 4, 5, 6, 7, 8));
        ++firsts.at(drawn.front() - 1);
    }
    EXPECT_THAT(firsts, ElementsAre(1, 2, 2, 2, 2, 2, 2, 1));
}

class Walkthrough : public ShellTest {
protected:
    // The link is declared further down but is ready here, since members are initialized before
    // the constructor's body runs.
    Walkthrough() { settings.walkthroughLinks[1] = link; }

    const std::string link = "https://example.org/1";
};

TEST_F(Walkthrough, IsPaidForOnce) {
    // This is exactly the price, so the purchase must succeed and leave 0.
    store.working["coinPoint"] = 25.0;
    launchToLevel1();
    tap("walkthrough_bt");
    EXPECT_EQ(coinsOn("walkpanel"), "25");
    tap("walkpanel.close_bt");
    EXPECT_TRUE(openedLinks.empty());

    tap("walkthrough_bt");
    tap("btnok");
    EXPECT_EQ(coinsOn("game"), "0");
    launchToLevel1();
    tap("walkthrough_bt");
    EXPECT_FALSE(sees("walkpanel"));
    // The second opening asks for no payment, although there are no coins left to pay with.
    EXPECT_THAT(openedLinks, ElementsAre(link, link));
    EXPECT_EQ(savedCoins(), 0);
}

TEST_F(Walkthrough, SendsThePoorToTheCoinsPanelUntilAllIsCompleted) {
    // One coin short of the price, so the panel offers earning in place of buying.
    store.working["coinPoint"] = 24.0;
    launchToLevel1();
    tap("walkthrough_bt");
    EXPECT_FALSE(sees("btnok"));
    tap("btnearn");
    EXPECT_TRUE(sees("purchasepanel"));
    EXPECT_FALSE(sees("walkpanel"));

    store.written["alllevelCompleted"] = true;
    launchToLevel1();
    tap("walkthrough_bt");
    EXPECT_THAT(openedLinks, ElementsAre(link));
    // Once all levels are completed the link opens without payment, even for a balance below the
    // price.
    EXPECT_EQ(savedCoins(), 24);
}

TEST_F(Walkthrough, IsNotSoldWhenThereIsNone) {
    const auto expectNoSale = [this] {
        EXPECT_TRUE(sees("walkpanel"));
        EXPECT_EQ(clip("opt").currentFrame(), 3);
        EXPECT_FALSE(sees("btnok"));
        EXPECT_EQ(savedCoins(), 100);
        EXPECT_FALSE(store.flag("Walkthrough_1"));
        EXPECT_TRUE(openedLinks.empty());
    };
    // The links are an empty one, one of a kind that is not opened and one to a file that does not
    // exist. None may be offered for sale.
    for (const char* bad : {"", "ftp://example.org/1", "file:///no/such/video.webm"}) {
        settings.walkthroughLinks[1] = bad;
        launchToLevel1();
        tap("walkthrough_bt");
        expectNoSale();
    }

    const ScratchFolder folder;
    folder.write("video.webm", "");
    settings.walkthroughLinks[1] = resolveLink("video.webm", folder.path());
    launchToLevel1();
    tap("walkthrough_bt");
    // The file goes away between the offer and the purchase, so the link has to be checked again
    // before coins are taken.
    std::filesystem::remove(folder / "video.webm");
    tap("btnok");
    expectNoSale();
}

}  // namespace
}  // namespace latchwick
