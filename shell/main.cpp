/*
 * Holds the shell together: a jump to a labelled frame runs that frame's script, which clears the
 * screen and builds the next one. What must survive such a change, such as the saved game, the
 * music and the panels, belongs to Main itself. Code that alters coins or progress changes saved_
 * first and then calls recordDeal, which stores both groups and refreshes the balances on display.
 */
#include "shell/main.hpp"

#include <ostream>
#include <utility>

#include "shell/chooser.hpp"
#include "shell/controls.hpp"
#include "shell/level_host.hpp"
#include "shell/prices.hpp"

namespace latchwick {
namespace {

constexpr int titleFrame = 1;
constexpr int chooserFrame = 3;
constexpr int gameFrame = 4;
constexpr int menuPageFrame = 5;

constexpr int titleAnimEnd = 21;
constexpr int levelCompletedEnd = 72;
constexpr int startsPerLoaderAnimation = 3;
constexpr int scorePerLevel = 100;

}  // namespace

// Members are initialised in the order of their declaration, not of this list. The panels receive
// a Main that is still being built, and addView needs art_, so art_ has to be declared before the
// clips and panels.
Main::Main(Stage& stage, std::shared_ptr<const Package> art, Services services, Settings settings, LevelLibrary& levels)
    : art_(std::move(art)),
      services_(std::move(services)),
      settings_(std::move(settings)),
      levels_(levels),
      saved_(SavedGame::read(services_.store, services_.log)),
      music_(stage.audio()),
      timeline_(stage.root().addEmpty("Main", menuPageFrame)),
      screen_(timeline_.addEmpty("screen")),
      levelCompletedPlay_(addView(timeline_, "levelCompleted")["levelCompletedPlay"]),
      coinsPanel_(*this, addView(timeline_, "purchasepanel")),
      prizeWheel_(*this, addView(timeline_, "spinPanel")),
      advertising_(*this, timeline_),
      exitDialog_(addView(timeline_, "gamesClose")["gamesClose_mc"], services_.application) {
    addScreens();
    setUpLevelCompleted();
    // Offers are freed before the progress group is stored, so the store receives the flags as
    // they stand for today.
    saved_.checkshare(services_.today);
    storeobject1();
    enterTitle();
}

void Main::handleKeys() {
    exitDialog_.open(host_ != nullptr);
    if (playPressed_) services_.application.exit();  // only the title waits for an answer
}

void Main::userIdele() {
    music_.stopAllSounds();
}

void Main::userActive() {
    // Only the game screen has music; Music::start itself checks the mute switch.
    if (host_ != nullptr) music_.start();
}

void Main::deActivate() {
    userIdele();
    if (playPressed_) services_.application.allowSleep();
}

void Main::activate() {
    userActive();
}

void Main::addScreens() {
    timeline_.addLabel(chooserFrame, "level");
    timeline_.addLabel(gameFrame, "game");
    timeline_.addLabel(menuPageFrame, "mainpage");
    timeline_.addFrameScript(titleFrame, [this] { enterTitle(); });
    timeline_.addFrameScript(chooserFrame, [this] { enterChooser(); });
    timeline_.addFrameScript(gameFrame, [this] { enterGame(); });
    timeline_.addFrameScript(menuPageFrame, [this] { enterMenuPage(); });
}

Clip& Main::clearScreen() {
    // Both pointers refer to objects owned by clips on the screen. They are cleared before the
    // children go, so that Updatefun, which tests them for null, cannot reach a removed screen.
    chooser_ = nullptr;
    host_ = nullptr;
    screen_.removeChildren();
    music_.stopAllSounds();
    levelCompletedPlay_.hide();
    return screen_;
}

void Main::enterTitle() {
    Clip& title = addView(clearScreen(), "title");
    Clip& play = title["play_btnm"];
    play.hide();
    play.on(Event::release, [this] { play_btnfunm(); });

    Clip& titleAnim = title["titleAnim"];
    // The play button stays hidden until the title animation reaches frame 21.
    titleAnim.addFrameScript(titleAnimEnd, [&play] { play.show(); });
    titleAnim.gotoAndPlay(1);
}

void Main::play_btnfunm() {
    advertising_.adinit();
    playPressed_ = true;
    advertising_.showAdBottomCenter();
    show("level");
}

void Main::enterChooser() {
    advertising_.hideNotice();
    Clip& screen = addView(clearScreen(), "level");
    chooser_ = &screen.own<Chooser>(*this, screen);
}

void Main::enterGame() {
    Clip& screen = clearScreen().addEmpty("host");
    host_ = &screen.own<LevelHost>(*this, screen);
    music_.start();
}

void Main::enterMenuPage() {
    Clip& page = addView(clearScreen(), "mainpage");
    page["playag"].on(Event::click, [this] { show("level"); });
    page["more_btn"].on(Event::click, [this] { services_.browser.open(settings_.moreGamesLink); });
    armWithHand(page["logo"], Event::click, [] {});  // an ornament
}

bool Main::countLevelStart() {
    // The count runs 1, 2, 0, so the third, sixth and ninth starts return true.
    adcount_ = (adcount_ + 1) % startsPerLoaderAnimation;
    return adcount_ == 0;
}

void Main::finishLevel() {
    show("level");
    if (saved_.allLevelsOpen()) {
        // This flag also lets WalkthroughPanel open the link of a level whose walkthrough was
        // never bought.
        saved_.alllevelCompleted = true;  // with no level left to buy, there is no reward
        recordDeal();
    } else {
        leveCompleteAction();
    }
}

void Main::setUpLevelCompleted() {
    // clearScreen hides this clip without stopping it; the scripts on these two frames make it
    // visible again.
    for (const int frame : {6, 11}) levelCompletedPlay_.addFrameScript(frame, [this] { levelCompletedPlay_.show(); });
    levelCompletedPlay_.addFrameScript(levelCompletedEnd, [this] {
        levelCompletedPlay_.hide();
        coinsPanel_.checkMyAllOffer();
        advertising_.showPendingInterstitial();
    });
}

// Pays for the level in lev_. Nothing here asks whether it was completed before, so a repeat pays
// again: finishing level 7 traces a score of 700 and adds 20 coins each time.
void Main::leveCompleteAction() {
    services_.trace << "level is Completed\n";
    levelCompletedPlay_.show();
    levelCompletedPlay_.gotoAndPlay(2);
    saved_.coinPoint += completionReward;
    services_.trace << "levelscore--->" << lev_ * scorePerLevel << '\n';
    saved_.levelCompletedPoints[lev_] = true;
    recordDeal();
}

void Main::storeobject() {
    saved_.putBalanceGroup(services_.store);
    services_.store.flush();
}

void Main::storeobject1() {
    saved_.putProgressGroup(services_.store);
    services_.store.flush();
}

void Main::Updatefun() {
    if (chooser_ != nullptr) chooser_->showBalance();
    if (host_ != nullptr) host_->showBalance();
    coinsPanel_.showBalance();
    storeobject();
}

void Main::recordDeal() {
    // This only fills the store's working copy. The flush comes at the end of Updatefun, after
    // storeobject has put the balance group, which is how both groups reach storage together. A
    // flush between the two would split them.
    saved_.putProgressGroup(services_.store);
    Updatefun();
}

}  // namespace latchwick
