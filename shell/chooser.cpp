/*
 * Runs the screen where levels are chosen, with a strip of priced tiles that slides page by page.
 * The constructor labels the tiles and stores pointers to them, which readdfun and unlockTile then
 * use. A tap goes to continuefun, which starts an open level, buys a closed one if the balance
 * allows, or opens the coins panel. A start leads to the game directly or by way of a loader that
 * offers a chance for an interstitial.
 */
#include "shell/chooser.hpp"

#include <ostream>
#include <string>

#include "shell/controls.hpp"
#include "shell/main.hpp"
#include "shell/prices.hpp"

namespace latchwick {
namespace {

using namespace std::chrono_literals;

constexpr int lastPage = 5;
constexpr int pageWidth = 700;
constexpr auto pageTurn = 500ms;
constexpr int unlockedFrame = 2;
constexpr int loaderAdFrame = 27;
constexpr int loaderEnd = 100;

// Pages count from 0, so page 2 rests at x = -1400. turnPage both steers to this value and
// compares with it, so the two must stay the same.
float restPosition(int page) {
    return static_cast<float>(-pageWidth * page);
}

}  // namespace

Chooser::Chooser(Main& main, Clip& screen)
    : main_(main),
      screen_(screen),
      strip_(screen["dragger.dragger"]),
      prevlevel_(screen["prevlevel"]),
      nextlevel_(screen["nextlevel"]) {
    screen["backbtn"].on(Event::release, [this] { main_.show("mainpage"); });
    prevlevel_.hide();
    armWithHand(prevlevel_, Event::press, [this] { turnPage(-1); });
    armWithHand(nextlevel_, Event::press, [this] { turnPage(1); });
    armWithHand(screen["earn_bt"], Event::press, [this] { main_.coinsPanel().purchaseEarn(); });
    labelTiles();
    showBalance();

    // Deferred, so that the reward of a level that has just ended is counted first.
    screen.after(0ms, [this] {
        main_.coinsPanel().hide();
        readdfun();
    });
}

// Runs on entry and again when the coins panel closes. Locked tiles are armed as well, because
// continuefun decides what a tap on them means.
void Chooser::readdfun() {
    showBalance();
    for (int level = 1; level <= levelCount; ++level) {
        if (main_.saved().levelopen[level]) unlockTile(level);
        armWithHand(*tiles_[level], Event::release, [this, level] { continuefun(level); });
    }
    main_.storeobject();
}

void Chooser::showBalance() {
    showCoins(screen_, main_.saved().coinPoint);
}

void Chooser::labelTiles() {
    for (int level = 1; level <= levelCount; ++level) {
        const std::string number = std::to_string(level);
        Clip& tile = strip_["S" + number];
        tile["number"].setText(number);
        tile["txt_mc.txt"].setText(std::to_string(checkCoinsOpen[level]));
        tiles_[level] = &tile;
    }
}

void Chooser::unlockTile(int level) {
    Clip& tile = *tiles_[level];
    // The frame itself records that the tile is done, so repeated calls do not build its picture
    // again.
    if (tile.currentFrame() == unlockedFrame) return;
    tile.gotoAndStop(unlockedFrame);
    if (const auto room = main_.levels().tilePicture(level)) {
        Clip& picture = tile["picture"];
        picture.removeChildren();
        picture.add(room, "tile");
    }
}

// page_ changes at once but the strip takes half a second, so a strip away from its resting place
// is still gliding and the press is ignored. From page 5 a step of 1 gives 6, which is refused.
void Chooser::turnPage(int by) {
    const int target = page_ + by;
    const bool moving = strip_.position().x != restPosition(page_);
    if (moving || target < 0 || target > lastPage) return;
    page_ = target;
    prevlevel_.setVisible(page_ > 0);
    nextlevel_.setVisible(page_ < lastPage);
    strip_.tween(Property::x, restPosition(page_), pageTurn);
}

void Chooser::continuefun(int level) {
    // Must come before earnBalance, which takes the level to pay for from main_.lev().
    main_.setLev(level);
    if (main_.saved().levelopen[level]) {
        // A balance equal to the price is enough: 100 coins buy a level that costs 100 and leave
        // 0.
        interadplay();
    } else if (main_.saved().coinPoint >= checkCoinsOpen[level]) {
        earnBalance();
        interadplay();
    } else {
        main_.coinsPanel().purchaseEarn();
    }
    main_.storeobject();
}

void Chooser::earnBalance() {
    main_.services().trace << "level Opened\n";
    SavedGame& saved = main_.saved();
    saved.coinPoint -= checkCoinsOpen[main_.lev()];
    saved.mycoinvar = 1;
    saved.levelopen[main_.lev()] = true;
    main_.recordDeal();
}

void Chooser::interadplay() {
    if (!main_.countLevelStart()) {
        main_.show("game");
        return;
    }
    screen_.setInputEnabled(false);  // the level is chosen, and perhaps paid for
    // Both scripts are attached before the loader starts to play. The game opens at the last of
    // the two frames, whether or not an interstitial was shown.
    Clip& loadmc = main_.addView(screen_, "Loaderinter")["loadmc"];
    loadmc.addFrameScript(loaderAdFrame, [this] { main_.advertising().showPendingInterstitial(); });
    loadmc.addFrameScript(loaderEnd, [this] { main_.show("game"); });
    loadmc.gotoAndPlay(2);
}

}  // namespace latchwick
