/*
 * Decides when advertisements are requested and shown. adinit registers the callbacks and sends
 * the first requests; later callbacks ask for the next advertisement, so that one can load before
 * it is wanted. An interstitial goes up behind a raised cover, and a rewarded video that is not
 * ready is answered with a notice.
 */
#include "shell/advertising.hpp"

#include "shell/main.hpp"

namespace latchwick {
namespace {

using namespace std::chrono_literals;

constexpr int opportunitiesPerInterstitial = 5;
constexpr auto coverTime = 800ms;
constexpr Point coverRaised{400, 280};
constexpr Point coverLowered{400, 1300};

}  // namespace

Advertising::Advertising(Main& main, Clip& timeline)
    : main_(main),
      service_(main.services().ads),
      android_(main.settings().operatingSystem == "Android"),
      notice_(main.addView(timeline, "reward_mc")),
      adblock_(main.addView(timeline, "adblock")) {
    notice_["close_bt"].on(Event::release, [this] { hideNotice(); });
    hideNotice();
    adblock_.setPosition(coverLowered);
}

void Advertising::adinit() {
    if (!android_) return;
    const Settings& settings = main_.settings();
    service_.start(adblock_.stage(), settings.adApplicationId);
    // The handlers are in place before the first request goes out.
    service_.listen({.loaded = [this](AdService::Kind kind) { onAdLoaded(kind); },
                     .closed = [this] { onAdClosed(); },
                     .videoBegan = [] {},
                     .videoEnded = [this] { requestRewardedVideo(); },
                     .rewardDelivered = [this] { onDeliverReward(); }});
    service_.setUpBanner(settings.bannerUnit, AdService::BannerSize::fullWidthLandscape);
    service_.setUpInterstitial(settings.interstitialUnit);
    requestRewardedVideo();
    service_.requestInterstitial();
}

void Advertising::showAdBottomCenter() {
    if (android_) service_.requestBanner();
}

void Advertising::showPendingInterstitial() {
    // From 0 the count runs 1, 2, 3, 4, 0, so the fifth call gets past the test below. It advances
    // on other systems too.
    interad_ = (interad_ + 1) % opportunitiesPerInterstitial;
    if (!android_ || interad_ != 0) return;
    adblock_.setPosition(coverRaised);
    // Whether an interstitial has loaded is asked only after the wait, which gives a late one time
    // to arrive. If it is shown, the cover stays up until onAdClosed lowers it; if not, no closing
    // event will come, so it is lowered here.
    adblock_.after(coverTime, [this] {
        if (service_.interstitialLoaded()) {
            service_.showInterstitial();
        } else {
            adblock_.setPosition(coverLowered);
            service_.requestInterstitial();
        }
    });
}

void Advertising::showPendingRewardedVideo() {
    if (android_ && service_.rewardedVideoReady()) {
        service_.showRewardedVideo();
        return;
    }
    notice_.show();
    // Asks again, so that a later press may find a video ready.
    if (android_) requestRewardedVideo();
}

void Advertising::onAdLoaded(AdService::Kind kind) {
    if (kind == AdService::Kind::banner) service_.placeBanner({0, 0});
}

void Advertising::onAdClosed() {
    service_.requestInterstitial();
    adblock_.setPosition(coverLowered);
}

// Whatever its name suggests, FBShareSuccess pays the coins for the video and marks that offer as
// used.
void Advertising::onDeliverReward() {
    main_.coinsPanel().FBShareSuccess();
    requestRewardedVideo();
}

void Advertising::requestRewardedVideo() {
    service_.requestRewardedVideo(main_.settings().rewardedVideoUnit);
}

}  // namespace latchwick
