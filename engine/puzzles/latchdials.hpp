#pragma once

#include "engine/rule.hpp"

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

}  // namespace latchwick
