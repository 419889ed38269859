#pragma once

#include <array>
#include <bitset>
#include <string>

#include "stage/clip.hpp"

namespace latchwick {

/// Level state beside the room's flags, fresh with every room that asks for it. Bit N - 1 is a family's member N.
struct Data {
    std::string charVar;
    std::string charName;
    Clip* stageIns = nullptr;
    std::string currentlabel = "main1";
    std::bitset<30> puzzlesolved;
    std::bitset<49> obj_taken;
    std::bitset<33> obj_hit;
    std::bitset<15> Clue_saw;
    std::bitset<20> open;
    std::string title;
    std::array<std::string, 6> links;

    /// These switch the input of `stageIns`, and do nothing without one.
    void enablefalse() const;
    void enabletrue() const;
    /// Clears every flag but the upper half of `puzzlesolved`.
    void resets();
};

}  // namespace latchwick
