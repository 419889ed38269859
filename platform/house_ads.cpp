/*
 * Answers a request by marking its kind as loaded and telling the listener. Showing an
 * interstitial or a rewarded video uses the mark up, so each showing needs a new request. The
 * start call must come before the others that reach the layer, since it makes it.
 */
#include "platform/house_ads.hpp"

namespace latchwick {

void HouseAds::start(Stage& stage, const std::string& /*applicationId*/) {
    if (layer_ != nullptr) return;
    layer_ = &stage.root().addEmpty("advertisements");
    banner_ = &layer_->add(art_, "banner");
    banner_->hide();
}

void HouseAds::placeBanner(Point topLeft) {
    banner_->setPosition(topLeft);
    banner_->show();
}

void HouseAds::showInterstitial() {
    if (loaded_.erase(Kind::interstitial) == 0) return;
    Clip& placard = layer_->add(art_, "interstitial");
    placard["close_bt"].on(Event::release, [this, &placard] {
        placard.remove();
        events_.closed();
    });
}

void HouseAds::showRewardedVideo() {
    if (loaded_.erase(Kind::rewardedVideo) == 0) return;
    Clip& placard = layer_->add(art_, "rewarded");
    Clip& film = placard["film"];
    film.addFrameScript(2, [this] { events_.videoBegan(); });
    film.addFrameScript(film.totalFrames(), [this] {
        events_.videoEnded();
        events_.rewardDelivered();
    });
    placard["close_bt"].on(Event::release, [this, &placard, &film] {
        // A film closed while playing has its end reported here, without a reward; that comes only
        // from the last frame's script.
        if (film.playing()) events_.videoEnded();
        placard.remove();
        events_.closed();
    });
    film.gotoAndPlay(1);
}

void HouseAds::request(Kind kind) {
    layer_->after(Duration::zero(), [this, kind] {
        // Marked before the listener is told, so a listener that asks at once finds it ready.
        loaded_.insert(kind);
        events_.loaded(kind);
    });
}

}  // namespace latchwick
