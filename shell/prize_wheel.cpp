/*
 * Runs the spin as a chain of frame scripts. A press draws the prize order and, after a delay,
 * starts num_; frame 2 sets the face, frame 17 pays and starts the reveal, and frame 24 of the
 * reveal gives the close button its handler back. The first entry of randArr1_ ties these steps
 * together, so it must not change between the press and the payment.
 */
#include "shell/prize_wheel.hpp"

#include "shell/main.hpp"
#include "shell/prices.hpp"
#include "shell/random_number.hpp"

namespace latchwick {
namespace {

using namespace std::chrono_literals;

constexpr auto spinDelay = 500ms;
constexpr int spinStart = 2;
constexpr int spinEnd = 17;
constexpr int beforeResultFrames = 38;
constexpr int revealChime = 8;
constexpr int revealEnd = 24;
constexpr float effectVolume = 2;

}  // namespace

PrizeWheel::PrizeWheel(Main& main, Clip& panel)
    : main_(main),
      panel_(panel),
      num_(panel["num"]),
      face_(num_["face"]),
      spinbt_(panel["spinbt"]),
      lockk_(panel["lockk"]),
      k7W_(panel["k7W"]),
      closeButton_(panel["close_bt"]) {
    num_.addFrameScript(spinStart, [this] {
        playSound("coinbt");
        face_.gotoAndStop(randArr1_.front());  // unseen, as the wheel is at its fastest
    });
    num_.addFrameScript(spinEnd, [this] { endspin(); });
    lockk_.addFrameScript(revealChime, [this] { playSound("coinbt1"); });
    lockk_.addFrameScript(revealEnd, [this] { spincloseadd(); });
    panel.hide();
}

void PrizeWheel::doGiftBoxAction() {
    // Rewinds what an earlier spin left on its result frames.
    for (Clip* clip : {&lockk_, &num_, &face_, &spinbt_, &k7W_}) clip->gotoAndStop(1);
    panel_.show();
    spincloseadd();
    spinbt_.on(Event::press, [this] { spinOpen(); });
}

void PrizeWheel::spinOpen() {
    spinbt_.gotoAndPlay(2);
    randArr1_ = randomNumber::generateRandom(1, wheelPrizes.size(), main_.services().random);
    closeButton_.off(Event::press);
    spinbt_.off(Event::press);
    num_.after(spinDelay, [this] { num_.gotoAndPlay(spinStart); });
}

// With 3 drawn, num_ stops on frame 41 and wheelPrizes.at(2) pays 50 coins. The draw counts from
// 1, hence the subtraction for the index. The deal is recorded while the reveal is still playing,
// so a run that ends during it keeps the prize and the used day.
void PrizeWheel::endspin() {
    const int drawn = randArr1_.front();
    num_.gotoAndStop(beforeResultFrames + drawn);
    lockk_.gotoAndPlay(2);
    k7W_.gotoAndStop(2);

    SavedGame& saved = main_.saved();
    saved.giftDay = main_.services().today;
    saved.coinPoint += wheelPrizes.at(drawn - 1);
    main_.recordDeal();
    main_.coinsPanel().checkMyAllOffer();
}

void PrizeWheel::spincloseadd() {
    closeButton_.on(Event::press, [this] { panel_.hide(); });
}

void PrizeWheel::playSound(std::string_view sound) {
    panel_.stage().audio().play(sound, effectVolume);
}

}  // namespace latchwick
