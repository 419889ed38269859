#pragma once

#include <optional>

#include "engine/puzzles/board.hpp"

namespace latchwick {

/// Tokens on a graph of nodes, one of which is empty. A token slides into the empty node when its own list of
/// neighbours names it.
struct BlankSlide {
    Faces start;  ///< node by node; the blank face marks the empty node
    Faces goal;
    int blank;
    std::vector<std::vector<int>> cArrz75;  ///< the neighbours of each node, from node 1

    /// The empty node that the token on `node` may slide into, if any.
    std::optional<int> emptyNeighbour(const Faces& faces, int node) const;
    /// Slides the token on `node` into its empty neighbour. False, and nothing changes, when it cannot move.
    bool slide(Faces& faces, int node) const;
};

/// A box whose board `m1zm75` holds the nodes `q1` upward. It opens a moment after a move leaves every node on its
/// goal.
void blankslide(Room& room, View view, const std::string& name, const BoardBox& box, const BlankSlide& rules);

}  // namespace latchwick
