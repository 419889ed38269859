#pragma once

#include <cmath>
#include <iomanip>
#include <sstream>
#include <utility>

#include "stage/clip.hpp"

namespace latchwick {

/// Arms a control that shows the hand cursor.
inline void armWithHand(Clip& control, Event event, Action handler) {
    control.setHandCursor(true);
    control.on(event, std::move(handler));
}

/// Writes a balance into the `totalcoins` of a screen or a panel.
inline void showCoins(Clip& holder, double coins) {
    std::ostringstream digits;
    digits << std::fixed << std::setprecision(0) << std::floor(std::abs(coins));  // no sign on a stored -0.0
    holder["totalcoins"].setText(digits.str());
}

}  // namespace latchwick
