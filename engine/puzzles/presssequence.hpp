#pragma once

#include <optional>

#include "engine/rule.hpp"

namespace latchwick {

struct PressSequence {
    int buttons;                ///< `N1` upward
    int length;                 ///< the buttons beyond it are decoys
    std::optional<Flag> needs;  ///< none: the lock is live from the start
    Flag solved;
    std::optional<Slot> usesUp;  ///< hidden when the lock opens, where it has one
};

/// Plays `box` when its buttons are clicked in the order of their numbers. What kind of clip the box is, a holder or
/// the exit door, is declared beside this.
void presssequence(Room& room, View view, const std::string& box, const PressSequence& lock);

}  // namespace latchwick
