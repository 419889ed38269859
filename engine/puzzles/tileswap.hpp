#pragma once

#include "engine/puzzles/board.hpp"

namespace latchwick {

struct TileSwap {
    Faces start;
    Faces goal;
    /// For each tile, those with which it may be exchanged when it is picked first. Empty: any with any.
    std::vector<std::vector<int>> genarr;

    bool allows(int first, int second) const;
};

/// A board on which a press on one tile and then on a partner exchanges their faces.
void tileswap(Room& room, View view, const std::string& name, const BoardBox& box, const TileSwap& rules);

}  // namespace latchwick
