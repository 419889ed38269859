#pragma once

#include "shell/per_level.hpp"

namespace latchwick {

/// What it costs to unlock each level.
inline constexpr PerLevel<int> checkCoinsOpen{{
    0,   250, 200, 130, 185, 130, 240, 200, 350, 225,  // 1 to 10
    250, 230, 260, 270, 250, 300, 350, 300, 350, 300,  // 11 to 20
    0,   150, 200, 250, 350, 300, 250, 300, 350, 300,  // 21 to 30
    350, 300, 350, 250, 100, 130, 185, 130, 140, 350,  // 31 to 40
    370, 350, 300, 350, 300, 350, 130, 185, 130, 140,  // 41 to 50
}};

inline constexpr int walkthroughPrice = 25;
inline constexpr int completionReward = 20;
inline constexpr int videoReward = 25;
inline constexpr std::array wheelPrizes{25, 35, 50, 75, 90, 100, 115, 130};

}  // namespace latchwick
