/*
 * Walks through the title, chooser, level and menu screens, and checks what is sold, paid, loaded
 * and saved on the way. The tests press clips by name and then compare what the player sees with
 * the store, the list of loaded levels and the two logs. Frame counts matter in several places,
 * since some presses must arrive while an animation is still running. Values that a test puts in
 * the working store before its first launch are kept, which is how a test begins with more coins
 * or open levels.
 */
#include <algorithm>
#include <cmath>
#include <limits>

#include "tests/shell/shell_test.hpp"

namespace latchwick {
namespace {

using testing::ElementsAre;
using testing::HasSubstr;
using Screens = ShellTest;
using Saving = ShellTest;

TEST_F(Screens, TitleLeadsToChooserAndMenuPage) {
    launch();
    // The play button appears on the twentieth frame, not sooner.
    wait(19);
    EXPECT_FALSE(sees("play_btnm"));
    wait(1);
    tap("play_btnm");
    EXPECT_EQ(screen(), "level");

    tap("backbtn");
    EXPECT_EQ(screen(), "mainpage");
    tap("more_btn");
    // With no link set, the press opens nothing and leaves a line in the log.
    EXPECT_TRUE(openedLinks.empty());
    EXPECT_THAT(log.str(), HasSubstr("none is set"));
    tap("playag");
    EXPECT_EQ(screen(), "level");

    settings.moreGamesLink = "https://example.org/games";
    launchToChooser();
    tap("backbtn");
    tap("more_btn");
    EXPECT_THAT(openedLinks, ElementsAre("https://example.org/games"));
}

TEST_F(Screens, ArrowsTurnSixPagesOneAtATime) {
    launchToChooser();
    EXPECT_FALSE(sees("prevlevel"));
    // These three presses fall within a single turn, so only one page goes by: the strip rests at
    // -700 on page 2, and four more taps reach page 6.
    touch("nextlevel");
    touch("nextlevel");
    wait(6);
    tap("nextlevel");
    EXPECT_EQ(clip("dragger.dragger").position().x, -700);

    for (int page = 3; page <= 6; ++page) tap("nextlevel");
    EXPECT_FALSE(sees("nextlevel"));
    EXPECT_TRUE(sees("S50"));
    for (int page = 5; page >= 1; --page) tap("prevlevel");
    EXPECT_FALSE(sees("prevlevel"));
    EXPECT_TRUE(sees("nextlevel"));
}

TEST_F(Screens, LevelIsSoldOnlyWhenTheBalanceCoversIt) {
    launchToChooser();
    EXPECT_EQ(clip("S2.txt").text(), "250");
    EXPECT_FALSE(sees("S1.txt_mc"));
    // The 100 coins of a new game do not cover level 4, so the panel opens and the balance stays
    // whole.
    tap("S4");
    EXPECT_TRUE(sees("purchasepanel"));
    EXPECT_EQ(savedCoins(), 100);
    tap("purchasepanel.close_bt");

    // Level 35 costs exactly the 100 coins in hand. At each write the balance must be 0 if the
    // level is open and 100 if it is not, so no write may hold one half of the purchase.
    store.onWrite = [this] { EXPECT_EQ(savedCoins(), store.flag("levelopen_35") ? 0 : 100) << "half a deal"; };
    tap(thumb().turnTo(35));
    EXPECT_THAT(levels.loaded, ElementsAre(35));
    EXPECT_EQ(coinsOn("game"), "0");
    EXPECT_EQ(store.number("mycoinvar"), 1);

    launchToChooser();
    EXPECT_EQ(coinsOn("level"), "0");
    // A level once bought opens again with no coins left.
    tap(thumb().turnTo(35));
    EXPECT_THAT(levels.loaded, ElementsAre(35, 35));
}

TEST_F(Screens, EveryThirdStartPassesTheLoaderWhichTakesNoInput) {
    // Enough for both locked tiles: 1000 - 250 - 200 leaves 550.
    store.working["coinPoint"] = 1000.0;
    launchToChooser();
    // Each round starts level 1 twice directly, so the locked tile is the third start and goes
    // through the loader.
    for (const char* lockedTile : {"S2", "S3"}) {
        for (int start = 1; start <= 2; ++start) {
            touch("S1");
            ASSERT_EQ(screen(), "game");
            leaveLevel();
        }
        touch(lockedTile);
        // None of these presses may count while the loader runs. A second purchase or start would
        // show in the balance or the list below.
        for (const char* control : {lockedTile, "S4", "backbtn"}) touch(control);
        wait(97);
        EXPECT_EQ(screen(), "level");
        wait(1);
        leaveLevel();
    }
    EXPECT_THAT(levels.loaded, ElementsAre(1, 1, 2, 1, 1, 3));
    EXPECT_EQ(savedCoins(), 1000 - 250 - 200);
}

TEST_F(Screens, EachEscapePaysAndLeavingDoesNot) {
    launchToChooser();
    // Each escape adds 20, also from a level already completed: 100, then 120, then 140.
    for (const int coins : {120, 140}) {
        tap("S1");
        escape();
        EXPECT_EQ(stage->root().find("levelroot"), nullptr);
        EXPECT_EQ(coinsOn("level"), std::to_string(coins));
        EXPECT_EQ(savedCoins(), coins);
        wait(30);
        EXPECT_TRUE(sees("levelCompletedPlay"));
        thumb().settle();
        EXPECT_FALSE(sees("levelCompletedPlay"));
    }
    EXPECT_TRUE(store.flag("levelCompletedPoints_1"));
    EXPECT_THAT(trace.str(), HasSubstr("level is Completed\nlevelscore--->100\n"));

    tap("S1");
    tap("Menu_bt");
    tap("menubt");
    EXPECT_EQ(screen(), "mainpage");
    EXPECT_EQ(stage->root().find("levelroot"), nullptr);
    EXPECT_EQ(savedCoins(), 140);
}

TEST_F(Screens, EscapeWithEveryLevelOpenIsOnlyRecorded) {
    // With no level left to open, the escape below sets alllevelCompleted but pays nothing and
    // plays no celebration.
    for (int level = 1; level <= levelCount; ++level) store.working["levelopen_" + std::to_string(level)] = true;
    launchToLevel1();
    escape();
    EXPECT_EQ(screen(), "level");
    EXPECT_FALSE(clip("levelCompletedPlay").playing());
    EXPECT_EQ(savedCoins(), 100);
    EXPECT_TRUE(store.flag("alllevelCompleted"));
}

TEST_F(Screens, MissingLevelKeepsLoadingAndTheMenuLeadsOut) {
    levels.missing = {1};
    launchToLevel1();
    EXPECT_TRUE(sees("LoaderAnim"));
    // The loader goes on moving, so the stage never comes to rest until the player leaves.
    EXPECT_FALSE(stage->atRest());
    EXPECT_EQ(trace.str(), "In IO ErrorEvent Handler\n");
    EXPECT_EQ(log.str(), "latchwick: levels/Level1: no such file\n");

    leaveLevel();
    tap(thumb().turnTo(21));
    EXPECT_FALSE(sees("LoaderAnim"));
    EXPECT_FALSE(sees("game.mc2"));
    EXPECT_TRUE(stage->atRest());
}

TEST_F(Saving, FirstRunWritesEveryKey) {
    launchToChooser();
    EXPECT_EQ(store.written.size(), 163);
    EXPECT_EQ(savedCoins(), 100);
    // NaN is not equal even to itself, so a plain comparison could not check this.
    EXPECT_TRUE(std::isnan(store.number("lastFbShare")));
    for (int level = 1; level <= levelCount; ++level) {
        EXPECT_EQ(store.flag("levelopen_" + std::to_string(level)), level == 1 || level == 21) << level;
    }
    EXPECT_EQ(log.str(), "");
}

TEST_F(Saving, UnusableValueFallsBackAloneWithOneLine) {
    using Limits = std::numeric_limits<double>;
    // A negative number, an infinite one, NaN, a value of the wrong type and one of a foreign type
    // must each give the default of 100.
    const std::vector<Store::Value> balances{-1.0, Limits::infinity(), Limits::quiet_NaN(), true, Store::Foreign{}};
    for (const Store::Value& balance : balances) {
        log.str("");
        // levelopen_1 holds a number where a flag belongs and falls back to open, while the sound
        // levelopen_7 is kept. Both bad keys share one log line.
        store.written = store.working = {{"coinPoint", balance}, {"levelopen_1", 0.0}, {"levelopen_7", true}};
        launchToChooser();
        EXPECT_EQ(coinsOn("level"), "100");
        EXPECT_TRUE(store.flag("levelopen_1"));
        EXPECT_TRUE(store.flag("levelopen_7"));
        EXPECT_THAT(log.str(), testing::AllOf(HasSubstr("coinPoint"), HasSubstr("levelopen_1")));
        EXPECT_EQ(std::ranges::count(log.str(), '\n'), 1);
    }
}

}  // namespace
}  // namespace latchwick
