/*
 * Offers the walkthrough of the current level for coins and opens its link in the browser. A
 * request either shows one of three pages or, if the walkthrough is already unlocked, goes
 * straight to the link. Pressing OK repeats the checks before charging, because the page may have
 * been open for a while.
 */
#include "shell/walkthrough_panel.hpp"

#include "shell/controls.hpp"
#include "shell/main.hpp"
#include "shell/prices.hpp"

namespace latchwick {

WalkthroughPanel::WalkthroughPanel(Main& main, Clip& panel) : main_(main), panel_(panel) {
    panel["close_bt"].on(Event::release, [this] { panel_.hide(); });
    panel["opt.btnok"].on(Event::press, [this] { btnok_btfun1(); });
    panel["opt.btnearn"].on(Event::press, [this] {
        panel_.hide();
        main_.coinsPanel().purchaseEarn();
    });
    panel.hide();
}

void WalkthroughPanel::walkthrough_Func() {
    main_.Updatefun();
    const SavedGame& saved = main_.saved();
    // Availability is tested first, so no coins are asked for a link that cannot be opened.
    if (!available()) {
        open(Page::noWalkthrough);
    } else if (saved.Walkthrough[main_.lev()] || saved.alllevelCompleted) {
        main_.services().browser.open(link());
    } else {
        open(saved.coinPoint >= walkthroughPrice ? Page::offer : Page::coinsShort);
    }
}

void WalkthroughPanel::showBalance() {
    showCoins(panel_, main_.saved().coinPoint);
}

void WalkthroughPanel::open(Page page) {
    panel_["opt"].gotoAndStop(static_cast<int>(page));
    panel_.show();
}

void WalkthroughPanel::btnok_btfun1() {
    SavedGame& saved = main_.saved();
    // A second press after the purchase ends here and is not charged. A balance of exactly 25 is
    // enough and leaves 0.
    if (saved.Walkthrough[main_.lev()] || saved.coinPoint < walkthroughPrice) return;
    if (!available()) {  // the file has gone since the offer was made
        open(Page::noWalkthrough);
        return;
    }
    panel_.hide();
    saved.coinPoint -= walkthroughPrice;
    saved.Walkthrough[main_.lev()] = true;
    // The purchase is recorded before the browser is called, so it is kept whatever happens to the
    // link.
    main_.recordDeal();
    main_.services().browser.open(link());
}

const std::string& WalkthroughPanel::link() const {
    return main_.settings().walkthroughLinks[main_.lev()];
}

bool WalkthroughPanel::available() const {
    return main_.services().browser.canOpen(link());
}

}  // namespace latchwick
