/*
 * Runs the panel that offers ways to earn coins. Three tabs slide a strip of offers, and a press
 * on an offer goes through purchase_fun to the prize wheel, to the rewarded video or to a notice
 * that it is used up. The saved game decides what counts as used, and usedToday is the one place
 * that reads it, both for the look of the offers and for the presses. A reward comes back through
 * FBShareSuccess.
 */
#include "shell/coins_panel.hpp"

#include <array>
#include <ostream>
#include <string>

#include "shell/chooser.hpp"
#include "shell/controls.hpp"
#include "shell/main.hpp"
#include "shell/prices.hpp"

namespace latchwick {
namespace {

using namespace std::chrono_literals;

struct Tab {
    const char* name;
    float stripPosition;
};

constexpr std::array tabs{Tab{"bt1", 430}, Tab{"bt2", -186}, Tab{"bt3", -800}};
constexpr auto tabChange = 500ms;

// The four share offers are not open: they only show whether they count as used.
enum Slot { wheelSlot = 1, videoSlot = 2, shareSlot = 3, inviteSlot = 4, postSlot = 10, commonShareSlot = 11 };
// The numbers have gaps, so loops go through this list and not a range. Each must match a clip's
// name: slot 10 is "mc10".
constexpr std::array slots{wheelSlot, videoSlot, shareSlot, inviteSlot, postSlot, commonShareSlot};

std::string slotName(int slot) {
    return "mc" + std::to_string(slot);
}

}  // namespace

CoinsPanel::CoinsPanel(Main& main, Clip& panel)
    : main_(main), panel_(panel), coinoption_(panel["coinoption"]), giftnotget_(panel["giftnotget"]) {
    for (std::size_t tab = 0; tab < tabs.size(); ++tab) {
        panel[tabs[tab].name].on(Event::press, [this, tab] {
            markTab(tab);
            coinoption_.tween(Property::x, tabs[tab].stripPosition, tabChange);
        });
    }
    for (const int slot : slots) {
        armWithHand(coinoption_[slotName(slot)], Event::click, [this, slot] { purchase_fun(slot); });
    }
    // A second button for the video, outside the strip, which takes the same path as the offer
    // inside it.
    armWithHand(panel["videoOffer_mc.mc2"], Event::press, [this] { purchase_fun(videoSlot); });
    panel["close_bt"].on(Event::release, [this] { close_btfun(); });
    giftnotget_["close_bt"].on(Event::press, [this] { giftnotget_.hide(); });
    hide();
}

// Puts the panel into a known state before showing it: fresh offers and balance, no notice, and
// the first tab.
void CoinsPanel::purchaseEarn() {
    checkMyAllOffer();
    showBalance();
    giftnotget_.hide();
    coinoption_.cancelPending();  // the strip may still be gliding from the last visit
    coinoption_.set(Property::x, tabs[0].stripPosition);
    markTab(0);
    panel_.show();
}

void CoinsPanel::showBalance() {
    showCoins(panel_, main_.saved().coinPoint);
}

void CoinsPanel::checkMyAllOffer() {
    for (const int slot : slots) coinoption_[slotName(slot)].gotoAndStop(usedToday(slot) ? 2 : 1);
}

// Called when a rewarded video has earned its reward. The flag set here is the one usedToday reads
// for the video and the share offer alike, so both then show as used.
void CoinsPanel::FBShareSuccess() {
    SavedGame& saved = main_.saved();
    saved.isFacebookAvaiable = true;
    saved.lastFbShare = main_.services().today;
    saved.coinPoint += videoReward;
    main_.recordDeal();
    checkMyAllOffer();
}

void CoinsPanel::markTab(std::size_t selected) {
    for (std::size_t tab = 0; tab < tabs.size(); ++tab) panel_[tabs[tab].name].gotoAndStop(tab == selected ? 2 : 1);
}

void CoinsPanel::purchase_fun(int slot) {
    main_.services().trace << slot << '\n';
    // Tested first, so a wheel already spun today brings up the notice instead of another spin. An
    // unused share offer is traced and does nothing more.
    if (usedToday(slot)) {
        giftnotget_.show();
    } else if (slot == wheelSlot) {
        main_.prizeWheel().doGiftBoxAction();
    } else if (slot == videoSlot) {
        main_.advertising().showPendingRewardedVideo();
    }
}

void CoinsPanel::close_btfun() {
    hide();
    // The chooser may be absent, and then there are no tiles to refresh.
    if (Chooser* chooser = main_.chooser()) chooser->readdfun();
}

// The wheel is compared with today's date, so it frees itself when the day changes. The other
// offers are plain flags, which stay used until something else clears them.
bool CoinsPanel::usedToday(int slot) const {
    const SavedGame& saved = main_.saved();
    switch (slot) {
        case wheelSlot:
            return saved.giftDay == main_.services().today;
        case videoSlot:
        case shareSlot:
            return saved.isFacebookAvaiable;
        case inviteSlot:
            return saved.isFacebookAvaiable1;
        case postSlot:
            return saved.isTwitterAvaiable;
        default:
            return saved.commanShare;
    }
}

}  // namespace latchwick
