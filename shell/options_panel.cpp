/*
 * Wires the buttons of the in-level menu. The two exits go through Main::show, which replaces the
 * screen this panel stands on, while the mute button acts on the Music object that Main owns.
 */
#include "shell/options_panel.hpp"

#include "shell/controls.hpp"
#include "shell/main.hpp"

namespace latchwick {

OptionsPanel::OptionsPanel(Main& main, Clip& panel) : main_(main), panel_(panel) {
    armWithHand(panel["mute_mc"], Event::release, [this] { mutefun2(); });
    armWithHand(panel["levelSelect"], Event::release, [this] { main_.show("level"); });
    armWithHand(panel["menubt"], Event::release, [this] { main_.show("mainpage"); });
    armWithHand(panel["closebt"], Event::release, [this] { hide(); });
    armWithHand(panel["earn_bt"], Event::press, [this] {
        hide();
        main_.coinsPanel().purchaseEarn();
    });
    // The mute state outlives this panel, so a panel built for the next level must take its switch
    // position from Music.
    showMuteSwitch();
    hide();
}

void OptionsPanel::mutefun2() {
    main_.music().toggleMute();
    showMuteSwitch();
}

void OptionsPanel::showMuteSwitch() {
    panel_["mute_mc"].gotoAndStop(main_.music().muted() ? 2 : 1);
}

}  // namespace latchwick
