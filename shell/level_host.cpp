/*
 * Loads the chosen level into mc_, which is added before the controls, and then reads the level's
 * current label on each frame. The label "gover" hands control to Main::finishLevel. A load that
 * throws ends in a repeating loader animation, with the menu button still wired to the options
 * panel.
 */
#include "shell/level_host.hpp"

#include <ostream>
#include <system_error>

#include "shell/controls.hpp"
#include "shell/main.hpp"

namespace latchwick {

LevelHost::LevelHost(Main& main, Clip& screen)
    : main_(main),
      mc_(screen.addEmpty("mc")),
      controls_(main.addView(screen, "game")),
      loaderAnim_(controls_["LoaderAnim"]),
      mc2_(controls_["mc2"]),
      optionPanel_(main, main.addView(screen, "optionPanel")),
      walkpanel_(main, main.addView(screen, "walkpanel")) {
    mc2_.hide();
    showBalance();
    controls_["Menu_bt"].on(Event::press, [this] { optionPanel_.open(); });
    armWithHand(controls_["walkthrough_bt"], Event::press, [this] {
        optionPanel_.hide();
        walkpanel_.walkthrough_Func();
    });
    load();
}

void LevelHost::showBalance() {
    showCoins(controls_, main_.saved().coinPoint);
    walkpanel_.showBalance();
}

void LevelHost::load() {
    const Services& services = main_.services();
    try {
        const Clip& levelroot = main_.levels().load(mc_, main_.lev());
        loaderAnim_.hide();
        mc2_.setVisible(levelroot.currentLabel() != "start");
        // Set up only once load has returned, so a failed load leaves no handler holding a
        // reference to a level root.
        mc_.onEachFrame([this, &levelroot] { checkLastFrame(levelroot); });
    } catch (const PackageError& error) {
        services.trace << "In IO ErrorEvent Handler\n";
        services.log << "latchwick: " << error.what() << '\n';
        showLoading();
    } catch (const std::system_error& error) {
        services.trace << "Error ID : " << error.code().value() << "\nError Message : " << error.what() << '\n';
        services.log << "latchwick: " << error.what() << '\n';
        showLoading();
    }
}

/// The animation goes round until the player leaves through the options panel.
void LevelHost::showLoading() {
    // A failed load may already have added something to mc_, so it is emptied before the animation
    // starts.
    mc_.removeChildren();
    loaderAnim_.addFrameScript(loaderAnim_.totalFrames(),
                               [this] { loaderAnim_.after(frameTime(1), [this] { loaderAnim_.gotoAndPlay(1); }); });
    loaderAnim_.gotoAndPlay(1);
}

void LevelHost::checkLastFrame(const Clip& levelroot) {
    mc2_.setVisible(levelroot.currentLabel() != "start");
    // finishLevel switches to the chooser, and clearing the screen removes the clip that owns this
    // host, so no member should be used after this call.
    if (levelroot.currentLabel() == "gover") main_.finishLevel();
}

}  // namespace latchwick
