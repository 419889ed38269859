#pragma once

#include "engine/clips.hpp"

namespace latchwick {

struct LatchDial {
    std::string clip;
    int target;
    Flag latched;
};

/// Dials that each set their flag for good on reaching their target, so they can be set over several visits. They
/// turn only if `clue` was set when the view was entered. Gives the group action, which runs whenever a dial lands on
/// its target with every flag set.
Rule& latchdials(Room& room, View view, Flag clue, const std::vector<LatchDial>& dials);

struct Bell {
    std::string clip;
    int target;
    Flag rung;
    Item item;
};
struct Peal {
    int wrapsAt = 11;  ///< a frame that sends the bell back to its first
    int opensFrom = 13;
    int end = 22;  ///< where an opened bell rests and offers its item
};
/// Dials that wrap and always turn. After each turn, once `clue` is set, the first of them in their order that shows
/// its target opens itself, whichever was turned. An opened bell no longer turns. Gives the group action, which runs
/// when the last has opened.
Rule& bells(Room& room, View view, Flag clue, const std::vector<Bell>& bells, Peal peal = {});

}  // namespace latchwick
