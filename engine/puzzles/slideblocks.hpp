#pragma once

#include "engine/puzzles/board.hpp"

namespace latchwick {

enum class Way { up, down, left, right };

/// Blocks on a board, moved one step at a time by four arrows, where none may run into another. The layout is a value,
/// in the box's own units, and the box places its blocks by it.
struct SlideBlocks {
    using Layout = std::vector<Rect>;

    Layout blocks;  ///< `N1` upward as they start: the movable ones first, then the fixed
    int movable;
    Point step;  ///< across and down
    Rect goal;   ///< where `pipe` lies; `N1` touching it wins
    /// Each block's collision box lies this far inside its picture, so that blocks side by side never meet.
    float inset = 2;

    /// Moves the block one step that way, and takes the step back if it ran into another. Gives whether it moved.
    bool press(Layout& layout, int block, Way way) const;
    bool won(const Layout& layout) const { return layout.front().overlaps(goal); }
};

/// A box of blocks `N1` upward, the arrows `u`, `d`, `l` and `r` and the goal `pipe`. A press on a movable block picks
/// it, a press on an arrow moves the picked block, and `N1` on the goal opens the box.
void slideblocks(Room& room, View view, const std::string& name, const BoardBox& box, const SlideBlocks& rules);

}  // namespace latchwick
