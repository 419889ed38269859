#pragma once

#include "stage/clip.hpp"

namespace latchwick {

class Main;

/// The game screen's menu: the mute switch and the ways out of a level, which keeps running beneath it.
class OptionsPanel {
public:
    OptionsPanel(Main& main, Clip& panel);

    void open() { panel_.show(); }
    void hide() { panel_.hide(); }

private:
    void mutefun2();
    void showMuteSwitch();

    Main& main_;
    Clip& panel_;
};

}  // namespace latchwick
