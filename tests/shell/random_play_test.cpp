/*
 * Plays the shell at random from numbered seeds and checks that money, music, controls and panels
 * keep their rules at each step. Each seed picks the settings, the missing level and the starting
 * coins, then play() takes up to 400 steps through act(), starting the shell again whenever it
 * exits. A hook on the store compares each write with the one before, and collectControls() checks
 * the controls it finds while it looks for something to press. At the end findTheWayToALevel()
 * must still reach a level. One engine supplies the dice, so their order is part of what a seed
 * means.
 */
#include <algorithm>
#include <random>

#include "shell/prices.hpp"
#include "tests/shell/shell_test.hpp"
#include "tests/support/seeds.hpp"

namespace latchwick {
namespace {

constexpr float fingertip = 56;
constexpr Rect bannerArea{0, 0, 800, 32};

/// Back to front, the views that keep presses from all that lies beneath them, and the button that closes each.
constexpr std::array<std::pair<const char*, const char*>, 9> panels{{
    {"optionPanel", "closebt"},
    {"walkpanel", "close_bt"},
    {"purchasepanel", "close_bt"},
    {"giftnotget", "close_bt"},
    {"spinPanel", "close_bt"},
    {"reward_mc", "close_bt"},
    {"gamesClose_mc", "no_btn"},
    {"rewarded", "close_bt"},
    {"interstitial", "close_bt"},
}};

/// What a saved game is worth: its coins, and what has been bought with them.
double worthOf(const SavedGame& game) {
    // Buying only moves value: 300 coins become 50 coins plus a level priced 250, still 300. A
    // fall in this sum means something was paid for and not received.
    double worth = game.coinPoint;
    for (int level = 1; level <= levelCount; ++level) {
        worth += (game.levelopen[level] ? checkCoinsOpen[level] : 0) + (game.Walkthrough[level] ? walkthroughPrice : 0);
    }
    return worth;
}

/// Presses anything at any moment, among device events and escapes.
class RandomPlayer : public ShellTest, public testing::WithParamInterface<bool> {
protected:
    void play(unsigned seed) {
        engine_.seed(seed);
        settings.operatingSystem = GetParam() ? "Android" : "Linux";
        for (int level = 1; level <= levelCount; ++level) {
            settings.walkthroughLinks[level] = oneIn(4) ? "" : "https://example.org/";
        }
        levels.missing = {below(9) + 1};
        today = below(28) + 1;
        chance = below(100) / 100.0;
        // Both copies are set because launch() overwrites the working one with the written one
        // whenever an earlier shell exists.
        store.written = store.working = {{"coinPoint", below(1000) * 1.0}};
        // Comes after the new balance, which the hook reads as its starting point, and before
        // launch(), so that the first writes are checked too.
        watchTheCoins();

        launch();
        for (int step = 0; step < 400 && !HasFailure(); ++step) {
            act();
            ASSERT_LE(audio.loops.size(), screen() == "game" ? 1 : 0);
            // The exchange clears the flag, so one exit leads to one restart. The fake audio
            // outlives the shell, so its loops are stopped by hand.
            if (std::exchange(application.exited, false)) {
                audio.stopAll();
                launch();
            }
        }
        findTheWayToALevel();
        audio.stopAll();
    }

private:
    // Gives 0 to limit - 1, so limit must be above zero.
    int below(int limit) { return static_cast<int>(engine_() % limit); }
    bool oneIn(int odds) { return below(odds) == 0; }

    /// Every single write must add up: any of them may be the last.
    void watchTheCoins() {
        // The lambda is mutable because it keeps the last state between calls. Each write is
        // measured against the one before it, not against the start of the run.
        store.onWrite = [this, before = SavedGame::read(store, log)]() mutable {
            const SavedGame now = SavedGame::read(store, log);
            EXPECT_GE(now.coinPoint, 0);
            EXPECT_GE(worthOf(now), worthOf(before));
            before = now;
        };
    }

    void act() {
        const SavedGame before = shell->saved();
        const std::size_t linksBefore = openedLinks.size();
        // Of 200 faces, 110 press and release, 10 press and hold, 45 wait, 15 escape, 19 send a
        // device event and 1 is the back key.
        const int dice = below(200);
        if (dice < 110) {
            const Point point = somewhere();
            stage->press(point);
            if (oneIn(5)) wait(below(30));
            // One release in ten happens elsewhere, like a thumb sliding off the control.
            stage->release(oneIn(10) ? somewhere() : point);
        } else if (dice < 120) {
            stage->press(somewhere());  // and held
        } else if (dice < 165) {
            wait(below(oneIn(3) ? 120 : 12));
        } else if (dice < 180) {
            // escape() needs a levelroot, which a level that failed to load never gets.
            if (sees("Menu_bt") && !sees("LoaderAnim")) escape();
        } else if (dice < 199) {
            constexpr std::array events{&Main::userIdele, &Main::userActive, &Main::deActivate, &Main::activate};
            (*shell.*events.at(below(events.size())))();
        } else {
            shell->handleKeys();
        }
        if (shell->saved().Walkthrough.values != before.Walkthrough.values) {
            EXPECT_EQ(openedLinks.size(), linksBefore + 1) << "a walkthrough was bought and not shown";
        }
    }

    /// Mostly a control that can be pressed.
    Point somewhere() {
        std::vector<Clip*> controls;
        collectControls(stage->root(), controls);
        if (controls.empty() || oneIn(8)) return {static_cast<float>(below(800)), static_cast<float>(below(480))};
        return controls.at(below(static_cast<int>(controls.size())))->bounds().centre();
    }

    // Goes down the tree but not into hidden or armed clips. An armed clip counts only if a press
    // at its centre would reach it, so covered and off-stage ones are passed over.
    void collectControls(Clip& within, std::vector<Clip*>& controls) {
        if (!within.shown()) return;
        if (!within.armed()) {
            for (const auto& child : within.children()) collectControls(*child, controls);
            return;
        }
        const Rect area = within.bounds();
        if (!stageRect.contains(area.centre()) || stage->hitTest(area.centre()) != &within) return;
        controls.push_back(&within);
        // While something moves, the control may still be pressed, but its size and place are not
        // judged.
        if (!stage->atRest()) return;
        EXPECT_GE(std::min(area.width, area.height), fingertip - 0.01F) << within.name();
        EXPECT_FALSE(area.overlaps(bannerArea)) << within.name();
        if (const auto* panel = topPanel()) {
            EXPECT_TRUE(clip(panel->first).holds(within)) << within.name() << " answers through " << panel->first;
        }
    }

    const std::pair<const char*, const char*>* topPanel() {
        // Searching from the end of the list finds the frontmost panel in view.
        const auto top = std::find_if(panels.rbegin(), panels.rend(), [&](auto panel) { return sees(panel.first); });
        return top == panels.rend() ? nullptr : &*top;
    }

    void findTheWayToALevel() {
        // Random play may have ended with a press still held.
        stage->cancelPress();
        // With a level still missing, the search could end at a loader that never finishes.
        levels.missing.clear();
        for (int step = 0; step < 30; ++step) {
            thumb().settle();
            if (const auto* panel = topPanel()) {
                // Several panels call their button close_bt, so the path has to name the panel.
                tap(std::string(panel->first) + '.' + panel->second);
            } else if (screen() == "game") {
                if (!sees("LoaderAnim") && !sees("adblock")) return;
                leaveLevel();
            } else if (screen() == "level") {
                // Turns back to the first page, where S1 is open from the first run.
                tap(sees("prevlevel") ? "prevlevel" : "S1");
            } else {
                tap(screen() == "mainpage" ? "playag" : "play_btnm");
            }
        }
        ADD_FAILURE() << "no way on from \"" << screen() << '"';
    }

    std::mt19937 engine_;
};

TEST_P(RandomPlayer, NeverMeetsADeadEndOrPaysForNothing) {
    for (unsigned seed = 1; seed <= seedCount(5) && !HasFailure(); ++seed) {
        SCOPED_TRACE("seed " + std::to_string(seed));
        play(seed);
    }
}

INSTANTIATE_TEST_SUITE_P(Shell, RandomPlayer, testing::Bool(),
                         [](const auto& row) { return row.param ? "WithAds" : "WithoutAds"; });

}  // namespace
}  // namespace latchwick
