#pragma once

// A counted slot: several items of one sort share a slot that shows how many are carried, and each drop on the target
// delivers one of them.

#include "engine/clips.hpp"

namespace latchwick {

struct CountedSlot {
    Slot slot;
    std::string carried;    ///< a text of the strip beside the slot: the units carried, shown while there are any
    std::string delivered;  ///< a text of the strip: the units delivered, always shown
    std::string target;     ///< takes the units, and shows its frame 2 once it has all of them
    std::string animation;  ///< plays from 2 to `unitEnd` for a unit, and from `unitEnd + 1` to `end` for the last
    int total;
    Flag complete;  ///< set by the last delivery
    int unitEnd = 10;
    int end = 20;
};

/// The units are the items whose slot it is, each with a taken flag of its own (`Item::taken`). The target is a
/// two-frame holder, declared beside, opened by `complete`.
void countedslot(Room& room, View view, const CountedSlot& kind);

}  // namespace latchwick
