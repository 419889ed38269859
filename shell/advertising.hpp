#pragma once

#include "shell/ad_service.hpp"

namespace latchwick {

class Main;

/// When advertisements are asked for and shown. No call reaches the service on any system but Android.
class Advertising {
public:
    /// Adds the notice and the cover to `timeline`.
    Advertising(Main& main, Clip& timeline);

    void adinit();
    /// Asks for the banner, which stands along the top.
    void showAdBottomCenter();
    /// One opportunity for an interstitial; every fifth is taken.
    void showPendingInterstitial();
    void showPendingRewardedVideo();
    void hideNotice() { notice_.hide(); }

private:
    void onAdLoaded(AdService::Kind kind);
    void onAdClosed();
    void onDeliverReward();
    void requestRewardedVideo();

    Main& main_;
    AdService& service_;
    bool android_;
    Clip& notice_;   ///< says that no video is ready
    Clip& adblock_;  ///< keeps a tap that was meant for the game from landing on an interstitial
    int interad_ = 0;
};

}  // namespace latchwick
