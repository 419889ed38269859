#pragma once

// The star disc on the rooftops' tower: nine slates round a ring and one at its hub, joined by four spokes.

#include "engine/puzzles/blankslide.hpp"

namespace latchwick {

inline const BlankSlide starDisc{
    .start = {4, 8, 9, 6, 3, 10, 7, 1, 5, 2},
    .goal = {1, 2, 3, 4, 5, 6, 7, 8, 9, 10},
    .blank = 10,
    .cArrz75 = {{5, 3}, {10, 3}, {1, 2, 6}, {8, 7}, {9, 1, 6}, {5, 7, 3, 8}, {4, 10, 6}, {6, 9, 4}, {8, 5}, {7, 2}}};

}  // namespace latchwick
