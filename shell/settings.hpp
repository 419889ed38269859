#pragma once

#include <string>

#include "shell/per_level.hpp"

namespace latchwick {

/// What settings.toml says. An empty link is unset.
struct Settings {
    PerLevel<std::string> walkthroughLinks;
    std::string moreGamesLink;
    std::string makerSiteLink;
    std::string adApplicationId;
    std::string bannerUnit;
    std::string interstitialUnit;
    std::string rewardedVideoUnit;
    std::string operatingSystem;
};

}  // namespace latchwick
