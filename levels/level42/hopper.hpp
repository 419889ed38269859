#pragma once

// The bakehouse hopper: twelve sacks five steps square inside its four walls, the chute's mouth in the left-hand
// wall, and the miller's sack at the right.

#include "engine/puzzles/slideblocks.hpp"

namespace latchwick {

namespace hopperplan {

inline constexpr float step = 11.3F;
inline constexpr float side = 5 * step;
inline constexpr float wall = 5;
inline constexpr Point corner{-side / 2, -side / 2};  ///< the top left of the floor, the box's centre at its middle

/// A sack lying on whole steps of the floor.
constexpr Rect sack(int column, int row, int across, int down) {
    return {corner.x + column * step, corner.y + row * step, across * step, down * step};
}

}  // namespace hopperplan

inline const SlideBlocks hopper{
    .blocks =
        {
            hopperplan::sack(3, 1, 2, 2),  // the miller's sack, with his wheatsheaf
            hopperplan::sack(2, 0, 1, 2),
            hopperplan::sack(4, 3, 1, 2),
            hopperplan::sack(3, 3, 1, 2),
            hopperplan::sack(0, 2, 1, 2),
            hopperplan::sack(0, 1, 2, 1),
            hopperplan::sack(1, 4, 2, 1),
            hopperplan::sack(0, 0, 2, 1),
            hopperplan::sack(1, 2, 1, 1),
            hopperplan::sack(2, 2, 1, 1),
            hopperplan::sack(2, 3, 1, 1),
            hopperplan::sack(4, 0, 1, 1),
            // the walls: top, bottom, left and right
            {hopperplan::corner.x - hopperplan::wall, hopperplan::corner.y - hopperplan::wall,
             hopperplan::side + 2 * hopperplan::wall, hopperplan::wall},
            {hopperplan::corner.x - hopperplan::wall, hopperplan::corner.y + hopperplan::side,
             hopperplan::side + 2 * hopperplan::wall, hopperplan::wall},
            {hopperplan::corner.x - hopperplan::wall, hopperplan::corner.y, hopperplan::wall, hopperplan::side},
            {hopperplan::corner.x + hopperplan::side, hopperplan::corner.y, hopperplan::wall, hopperplan::side},
        },
    .movable = 12,
    .step = {hopperplan::step, hopperplan::step},
    // The chute's mouth, two steps high, in the left-hand wall, reaching a unit onto the floor.
    .goal = {hopperplan::corner.x - hopperplan::wall, hopperplan::corner.y + hopperplan::step + 1, hopperplan::wall + 1,
             2 * hopperplan::step - 2},
};

}  // namespace latchwick
