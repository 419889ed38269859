#pragma once

#include <memory>
#include <set>
#include <utility>

#include "shell/ad_service.hpp"

namespace latchwick {

/// Stands in for an advertising network: it shows the game's own placards, and has no use for the identifiers.
class HouseAds final : public AdService {
public:
    /// `art` has the views "banner", "interstitial" and "rewarded".
    explicit HouseAds(std::shared_ptr<const Package> art) : art_(std::move(art)) {}

    void start(Stage& stage, const std::string& applicationId) override;
    void listen(Events events) override { events_ = std::move(events); }

    void setUpBanner(const std::string& /*unit*/, BannerSize /*size*/) override {}
    void requestBanner() override { request(Kind::banner); }
    void placeBanner(Point topLeft) override;

    void setUpInterstitial(const std::string& /*unit*/) override {}
    void requestInterstitial() override { request(Kind::interstitial); }
    bool interstitialLoaded() const override { return loaded_.contains(Kind::interstitial); }
    void showInterstitial() override;

    void requestRewardedVideo(const std::string& /*unit*/) override { request(Kind::rewardedVideo); }
    bool rewardedVideoReady() const override { return loaded_.contains(Kind::rewardedVideo); }
    void showRewardedVideo() override;

private:
    void request(Kind kind);

    std::shared_ptr<const Package> art_;
    Events events_;
    Clip* layer_ = nullptr;  ///< above the game, from `start` on
    Clip* banner_ = nullptr;
    std::set<Kind> loaded_;
};

}  // namespace latchwick
