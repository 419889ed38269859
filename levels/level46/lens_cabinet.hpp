#pragma once

// The observatory's lens cabinet: seven brass cases on a tray three steps across and six down, shut in by eight
// lengths of rail, and the eyepiece socket in the tray's far corner.

#include "engine/puzzles/slideblocks.hpp"

namespace latchwick {

namespace lensplan {

inline constexpr Point step{30.4F, 15.2F};
inline constexpr Point size{3 * step.x, 6 * step.y};
inline constexpr float rail = 3;
inline constexpr Point corner{-size.x / 2, -size.y / 2};  ///< the tray's top left, the box's centre at its middle

/// A case lying on whole steps of the tray.
constexpr Rect cell(int column, int row, int across, int down) {
    return {corner.x + column * step.x, corner.y + row * step.y, across * step.x, down * step.y};
}

}  // namespace lensplan

inline const SlideBlocks lensCabinet{
    .blocks =
        {
            lensplan::cell(0, 0, 1, 2),  // the lens case, with its eye
            lensplan::cell(1, 4, 2, 1),
            lensplan::cell(0, 3, 2, 1),
            lensplan::cell(1, 0, 1, 3),
            lensplan::cell(0, 4, 1, 2),
            lensplan::cell(2, 0, 1, 2),
            lensplan::cell(0, 2, 1, 1),
            // the rails: two along the top, two along the bottom, two down each side
            {lensplan::corner.x - lensplan::rail, lensplan::corner.y - lensplan::rail,
             lensplan::size.x / 2 + lensplan::rail, lensplan::rail},
            {lensplan::corner.x + lensplan::size.x / 2, lensplan::corner.y - lensplan::rail,
             lensplan::size.x / 2 + lensplan::rail, lensplan::rail},
            {lensplan::corner.x - lensplan::rail, lensplan::corner.y + lensplan::size.y,
             lensplan::size.x / 2 + lensplan::rail, lensplan::rail},
            {lensplan::corner.x + lensplan::size.x / 2, lensplan::corner.y + lensplan::size.y,
             lensplan::size.x / 2 + lensplan::rail, lensplan::rail},
            {lensplan::corner.x - lensplan::rail, lensplan::corner.y, lensplan::rail, lensplan::size.y / 2},
            {lensplan::corner.x - lensplan::rail, lensplan::corner.y + lensplan::size.y / 2, lensplan::rail,
             lensplan::size.y / 2},
            {lensplan::corner.x + lensplan::size.x, lensplan::corner.y, lensplan::rail, lensplan::size.y / 2},
            {lensplan::corner.x + lensplan::size.x, lensplan::corner.y + lensplan::size.y / 2, lensplan::rail,
             lensplan::size.y / 2},
        },
    .movable = 7,
    .step = lensplan::step,
    // The eyepiece socket, in the middle of the tray's bottom right step.
    .goal = {lensplan::corner.x + 2 * lensplan::step.x + 10, lensplan::corner.y + 5 * lensplan::step.y + 4, 10.4F,
             7.2F},
};

}  // namespace latchwick
