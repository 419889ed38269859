/*
 * An abstract interface through which the shell requests, checks and shows advertisements, while
 * the results come back through the callbacks handed to listen.
 */
#pragma once

#include <functional>
#include <string>

#include "stage/stage.hpp"

namespace latchwick {

/// An advertising network, as the shell needs it. Its events arrive between frames, never inside a call.
class AdService {
public:
    enum class Kind { banner, interstitial, rewardedVideo };
    enum class BannerSize { fullWidthLandscape };

    // Only `loaded` says which kind it concerns. The end of a video and its reward are separate
    // events, so coins should hang on the latter.
    struct Events {
        std::function<void(Kind)> loaded;
        Action closed;
        Action videoBegan;
        Action videoEnded;
        Action rewardDelivered;
    };

    virtual ~AdService() = default;

    virtual void start(Stage& stage, const std::string& applicationId) = 0;
    virtual void listen(Events events) = 0;

    virtual void setUpBanner(const std::string& unit, BannerSize size) = 0;
    virtual void requestBanner() = 0;
    virtual void placeBanner(Point topLeft) = 0;

    virtual void setUpInterstitial(const std::string& unit) = 0;
    virtual void requestInterstitial() = 0;
    virtual bool interstitialLoaded() const = 0;
    virtual void showInterstitial() = 0;

    // The unit comes with each request here; the other two kinds get theirs once, at set-up.
    virtual void requestRewardedVideo(const std::string& unit) = 0;
    virtual bool rewardedVideoReady() const = 0;
    virtual void showRewardedVideo() = 0;
};

}  // namespace latchwick
