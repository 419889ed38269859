#pragma once

#include "shell/options_panel.hpp"
#include "shell/walkthrough_panel.hpp"
#include "stage/clip.hpp"

namespace latchwick {

class Main;

/// The screen "game": it loads the chosen level beneath the shell's controls and watches for its end. Leaving the
/// screen, in whatever way, unloads the level.
class LevelHost {
public:
    LevelHost(Main& main, Clip& screen);

    void showBalance();

private:
    void load();
    void showLoading();
    void checkLastFrame(const Clip& levelroot);

    Main& main_;
    Clip& mc_;
    Clip& controls_;
    Clip& loaderAnim_;
    Clip& mc2_;
    OptionsPanel optionPanel_;
    WalkthroughPanel walkpanel_;
};

}  // namespace latchwick
