#pragma once

// The bakehouse hopper: twelve sacks five steps square inside its four walls, the chute's mouth in the left-hand
// wall, and the miller's sack at the right.

#include <algorithm>
#include <iterator>

#include "engine/puzzles/slideblocks.hpp"

namespace latchwick {

inline const SlideBlocks hopper = [] {
    constexpr SlideFloor floor{.step = {11.3F, 11.3F}, .columns = 5, .rows = 5};
    constexpr float wall = 5;
    SlideBlocks::Layout blocks{
        floor.cell(3, 1, 2, 2),  // the miller's sack, with his wheatsheaf
        floor.cell(2, 0, 1, 2), floor.cell(4, 3, 1, 2), floor.cell(3, 3, 1, 2), floor.cell(0, 2, 1, 2),
        floor.cell(0, 1, 2, 1), floor.cell(1, 4, 2, 1), floor.cell(0, 0, 2, 1), floor.cell(1, 2, 1, 1),
        floor.cell(2, 2, 1, 1), floor.cell(2, 3, 1, 1), floor.cell(4, 0, 1, 1),
    };
    std::ranges::copy(floor.walls(wall, 1), std::back_inserter(blocks));
    // The chute's mouth, two steps high, in the left-hand wall, reaching a unit onto the floor.
    const Rect chute{floor.corner().x - wall, floor.corner().y + floor.step.y + 1, wall + 1, 2 * floor.step.y - 2};
    return SlideBlocks{.blocks = std::move(blocks), .movable = 12, .step = floor.step, .goal = chute};
}();

}  // namespace latchwick
