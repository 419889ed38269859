#pragma once

#include "engine/clips.hpp"

namespace latchwick {

/// The target of a dial that turns like the others but is never read.
inline constexpr int turnsFreely = 0;

struct DialBox {
    std::string dials;         ///< their family: "aol" for `aol1` upward
    std::vector<int> targets;  ///< the frame that each must show; `turnsFreely` for a dial that is never read
    Flags needs;               ///< the clues without which the right answer is refused
    Flag solved;
    Slots usesUp;
    Item item;     ///< left empty in a lock that offers nothing and opens a lock animation
    Items others;  ///< offered beside it
    int end = 15;
    bool keepsAnswer = false;  ///< once solved, the dials are restored to their targets
    bool freezes = false;      ///< once solved, its dials no longer turn, even in a room whose dials stay live
};

/// A holder that opens when a click leaves every dial on its target. Dials do not wrap; only leaving the view resets
/// them.
void dialbox(Room& room, View view, const std::string& box, const DialBox& lock);

}  // namespace latchwick
