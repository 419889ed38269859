#pragma once

#include <array>

#include "engine/puzzles/board.hpp"

namespace latchwick {

struct RowRotate {
    /// Four tiles: each passes its face to the next, and the last to the first.
    using Line = std::array<int, 4>;

    Faces start;  ///< row by row
    Faces goal;
    std::vector<Line> genarr;  ///< the line of each arrow, `bt1` upward
    bool glides = true;        ///< otherwise a line moves at once
};

/// Two arrows for every line of a 4 x 4 board, clockwise from the top left; each pushes its line away from itself.
std::vector<RowRotate::Line> arrowsAllRound();

/// A board on which a press on an arrow shifts a row or a column by one place.
void rowrotate(Room& room, View view, const std::string& name, const BoardBox& box, const RowRotate& rules);

}  // namespace latchwick
