#pragma once

#include <chrono>
#include <memory>
#include <string_view>

#include "shell/advertising.hpp"
#include "shell/coins_panel.hpp"
#include "shell/exit_dialog.hpp"
#include "shell/music.hpp"
#include "shell/prize_wheel.hpp"
#include "shell/saved_game.hpp"
#include "shell/services.hpp"
#include "shell/settings.hpp"

namespace latchwick {

class Chooser;
class LevelHost;

/// The shell: the root timeline, whose frames are the screens, and all that outlives a level. Each screen and each
/// panel is a small class of its own, and they meet here.
class Main {
public:
    static constexpr std::chrono::seconds idleThreshold{40};

    /// Reads the saved game and shows the title. The stage must not run once this is gone.
    Main(Stage& stage, std::shared_ptr<const Package> art, Services services, Settings settings, LevelLibrary& levels);
    Main(const Main&) = delete;
    Main& operator=(const Main&) = delete;

    // Device events

    void handleKeys();  ///< the back key
    void userIdele();
    void userActive();
    void deActivate();
    void activate();

    // Screens

    /// "level" (the chooser), "game" or "mainpage".
    void show(std::string_view label) { timeline_.gotoAndStop(label); }
    /// Empty on the title.
    std::string_view currentLabel() const { return timeline_.currentLabel(); }
    /// Null on the other screens.
    Chooser* chooser() const { return chooser_; }
    Clip& addView(Clip& parent, std::string_view view) const { return parent.add(art_, view); }

    // Levels

    /// The level last chosen.
    int lev() const { return lev_; }
    void setLev(int level) { lev_ = level; }
    /// Counts a level start, and tells whether it is one that passes through the loader animation.
    bool countLevelStart();
    /// The room has been escaped and unloaded: back to the chooser, with the reward.
    void finishLevel();

    // The saved game

    SavedGame& saved() { return saved_; }
    /// Saves the balance group.
    void storeobject();
    /// Saves the progress group.
    void storeobject1();
    /// Shows the balance wherever it is written, and saves it.
    void Updatefun();
    /// The same for a deal, which also changes the progress. Both groups go in one write, so that no crash can part
    /// the coins from what they were paid for.
    void recordDeal();

    const Services& services() const { return services_; }
    const Settings& settings() const { return settings_; }
    LevelLibrary& levels() const { return levels_; }
    Music& music() { return music_; }
    CoinsPanel& coinsPanel() { return coinsPanel_; }
    PrizeWheel& prizeWheel() { return prizeWheel_; }
    Advertising& advertising() { return advertising_; }

private:
    void addScreens();
    Clip& clearScreen();
    void enterTitle();
    void enterChooser();
    void enterGame();
    void enterMenuPage();
    void play_btnfunm();
    void setUpLevelCompleted();
    void leveCompleteAction();

    std::shared_ptr<const Package> art_;
    Services services_;
    Settings settings_;
    LevelLibrary& levels_;
    SavedGame saved_;
    Music music_;

    // What is on the stage, back to front
    Clip& timeline_;
    Clip& screen_;
    Clip& levelCompletedPlay_;
    CoinsPanel coinsPanel_;
    PrizeWheel prizeWheel_;
    Advertising advertising_;
    ExitDialog exitDialog_;

    Chooser* chooser_ = nullptr;  ///< owned by its screen, as is the host
    LevelHost* host_ = nullptr;
    int adcount_ = 0;  ///< level starts since the last loader animation
    bool playPressed_ = false;
    int lev_ = 1;
};

}  // namespace latchwick
