#pragma once

#include <optional>

#include "stage/clip.hpp"

namespace latchwick {

/// What the device tells the game besides the pointer. Any handler may be left out.
struct DeviceEvents {
    Action backKey;
    Action userIdle;     ///< no input for `idleThreshold`
    Action userPresent;  ///< the first input after that
    Action activate;
    Action deactivate;  ///< the window has lost the focus or is minimised
    std::optional<Duration> idleThreshold;
};

}  // namespace latchwick
