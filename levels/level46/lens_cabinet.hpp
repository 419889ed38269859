#pragma once

// The observatory's lens cabinet: seven brass cases on a tray three steps across and six down, shut in by eight
// lengths of rail, and the eyepiece socket in the tray's far corner.

#include <algorithm>
#include <iterator>

#include "engine/puzzles/slideblocks.hpp"

namespace latchwick {

inline const SlideBlocks lensCabinet = [] {
    constexpr SlideFloor tray{.step = {30.4F, 15.2F}, .columns = 3, .rows = 6};
    SlideBlocks::Layout blocks{
        tray.cell(0, 0, 1, 2),  // the lens case, with its eye
        tray.cell(1, 4, 2, 1), tray.cell(0, 3, 2, 1), tray.cell(1, 0, 1, 3),
        tray.cell(0, 4, 1, 2), tray.cell(2, 0, 1, 2), tray.cell(0, 2, 1, 1),
    };
    std::ranges::copy(tray.walls(3, 2), std::back_inserter(blocks));
    // The eyepiece socket, in the middle of the tray's bottom right step.
    const Rect socket{tray.corner().x + 2 * tray.step.x + 10, tray.corner().y + 5 * tray.step.y + 4, 10.4F, 7.2F};
    return SlideBlocks{.blocks = std::move(blocks), .movable = 7, .step = tray.step, .goal = socket};
}();

}  // namespace latchwick
