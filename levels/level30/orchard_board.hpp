#pragma once

// The apple board on the cider mill's wall, kept apart so that its rules can be solved without the room.

#include "engine/puzzles/blankslide.hpp"

namespace latchwick {

/// Seven numbered apples and one empty cup, joined by grooves laid out like the paths of the orchard: two triangles
/// of trees, the long path between them, and the cross path through the well, cup 8, which is left empty.
inline const BlankSlide orchardBoard{
    .start = {7, 6, 5, 4, 3, 2, 1, 8},
    .goal = {1, 2, 3, 4, 5, 6, 7, 8},
    .blank = 8,
    .cArrz75 = {{4, 2, 6}, {1, 3, 8}, {2, 5, 7}, {5, 1, 6}, {4, 3, 7}, {4, 8, 1}, {8, 5, 3}, {2, 6, 7}}};

}  // namespace latchwick
